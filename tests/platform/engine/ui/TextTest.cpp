#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

class TextTest : public UITest {
protected:
    Text* MakeText(const std::string& content, const Vector2& size = {400, 200}) {
        RectTransform* rect = MakeRect("Label", root, size);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->fontSize = 20;  // letters 10 px wide, spaces 5 px, lines 24 px
        text->SetText(content);
        return text;
    }
};

TEST_F(TextTest, RichTextIsKeptVerbatimAndReadForLinksAndSprites) {
    Text* text = MakeText("<sprite=0> 12 <b>bold</b> <link=\"shop\">Shop</link> <unknown>");
    EXPECT_EQ("<sprite=0> 12 <b>bold</b> <link=\"shop\">Shop</link> <unknown>", text->text());
    EXPECT_EQ(" 12 bold Shop <unknown>", text->GetParsedText());
    ASSERT_EQ(1u, text->links().size());
    EXPECT_EQ("shop", text->links()[0].linkId);
    EXPECT_EQ("Shop", text->links()[0].linkText);

    text->richText = false;
    EXPECT_EQ(text->text(), text->GetParsedText());
    EXPECT_TRUE(text->links().empty());
}

TEST_F(TextTest, FontHasCharactersCoversLatinTextOnly) {
    Text* text = MakeText("");
    struct Case {
        const char* text;
        bool has;
    } cases[] = {
        {"", true},
        {"Starter Pack x2!", true},
        {"Crème brûlée €5", true},
        {"<sprite=0> 3", true},
        {"Line\nbreak", true},
        {"\xE6\x97\xA5\xE6\x9C\xAC", false},  // Japanese
        {"\xD0\x9F\xD1\x80\xD0\xB8", false},  // Cyrillic
        {"bad \xC3", false},                  // cut-off sequence
        {"\xF0\x9F\x98\x80", false},          // emoji
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.has, text->FontHasCharacters(c.text)) << c.text;
    }
}

TEST_F(TextTest, FindIntersectingLinkHitsOnlyTheLinkCharacters) {
    // 400 x 200 rect centred on the screen: its top-left corner is at (340, 1060).
    Text* text = MakeText("Read <link=\"terms\">terms</link> and <link=privacy>privacy</link>");
    // "Read " is 45 px, so "terms" spans x 385..435 on the first line (y 1036..1060).
    EXPECT_EQ(0, text->FindIntersectingLink({390, 1050}));
    EXPECT_EQ(-1, text->FindIntersectingLink({360, 1050}));
    // " and " is 40 px: "privacy" starts at 475.
    EXPECT_EQ(1, text->FindIntersectingLink({480, 1050}));
    EXPECT_EQ(-1, text->FindIntersectingLink({390, 1000}));  // below the line

    text->alignment = TextAnchor::MiddleCenter;  // the line is 205 px wide, centred
    EXPECT_EQ(0, text->FindIntersectingLink({540 - 102.5f + 50, 960}));
}

TEST_F(TextTest, WrappingBreaksAtTheLastSpaceThatFits) {
    Text* text = MakeText("aaaa bbbb cccc", {100, 200});  // 40 px words: two per line
    const TextLayout layout = text->Layout();
    EXPECT_EQ(2, layout.lineCount);
    EXPECT_NEAR(85, layout.size.x, 1e-3f);
    EXPECT_NEAR(layout.boxes[0].x, layout.boxes[10].x, 1e-3f);  // "cccc" starts line two
    text->enableWordWrapping = false;
    EXPECT_EQ(1, text->Layout().lineCount);
    ExpectNear({130, 24}, text->preferredSize());
}

}  // namespace
}  // namespace sv
