/*
 * Checks text measurement, wrapping, tag parsing, glyph coverage and link hit-testing against
 * widths computed separately with FreeType. The ruler opens the same font file as the engine's
 * default face and adds up advances and kerning itself, so expected positions come from the font
 * and not from the code under test. The fixture makes labels of a known size and font size in the
 * middle of the screen, and the tests compare their layout boxes or preferred sizes with the
 * ruler. Tests that use the ruler directly for layout first need the face to have opened.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "tests/platform/engine/ui/UITest.h"

namespace sv {
namespace {

constexpr float kSize = 20.0f;

// Widths read with FreeType on its own, from the file the game's main face comes from:
// design-unit advances with the face's kerning, scaled to the size.
class FreeTypeRuler {
public:
    FreeTypeRuler() {
        FT_Init_FreeType(&library_);
        if (FT_New_Face(library_, Font::DefaultPath().c_str(), 0, &face_) != 0) {
            // A null face is the mark of a failed open; ok() and the destructor both depend on it.
            face_ = nullptr;
        }
    }
    ~FreeTypeRuler() {
        if (face_ != nullptr) {
            // The face belongs to the library, so it has to be released before the library is shut
            // down.
            FT_Done_Face(face_);
        }
        FT_Done_FreeType(library_);
    }
    bool ok() const { return face_ != nullptr; }
    // ASCII text only.
    float Width(std::string_view text, float size = kSize) const {
        FT_Pos units = 0;
        FT_UInt previous = 0;
        for (const char c : text) {
            // Each char is taken as one code point, which holds for ASCII but not for the bytes of
            // a multi-byte UTF-8 character.
            const FT_UInt glyph = FT_Get_Char_Index(face_, static_cast<FT_ULong>(c));
            FT_Fixed advance = 0;
            FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &advance);
            FT_Vector kern{0, 0};
            // Glyph 0 is the face's missing-glyph slot, so it doubles here as "no previous
            // letter": the first character gets no kerning.
            if (previous != 0) {
                FT_Get_Kerning(face_, previous, glyph, FT_KERNING_UNSCALED, &kern);
            }
            units += advance + kern.x;
            previous = glyph;
        }
        return static_cast<float>(units) * size / static_cast<float>(face_->units_per_EM);
    }
    float LineHeight(float size = kSize) const {
        // The face's height is its baseline-to-baseline distance in design units, so it scales the
        // same way as the widths.
        return static_cast<float>(face_->height) * size / static_cast<float>(face_->units_per_EM);
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

class TextTest : public UITest {
protected:
    // Creates a label whose rect is centred on the screen. With the default 400 x 200 size it
    // covers x 340..740 and y 860..1060, which the link test uses for its pointer positions.
    Text* MakeText(const std::string& content, const Vector2& size = {400, 200}) {
        RectTransform* rect = MakeRect("Label", root, size);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->fontSize = kSize;
        text->SetText(content);
        return text;
    }
    const FreeTypeRuler ruler;
};

TEST_F(TextTest, LettersAreAsWideAsTheFaceDrawsThem) {
    ASSERT_TRUE(ruler.ok()) << Font::DefaultPath();
    // Needs no ruler: equal letter counts with different widths show that letters don't share one
    // fixed advance.
    EXPECT_LT(MakeText("iiii")->preferredSize().x, MakeText("WWWW")->preferredSize().x);
    // Kerned pairs ("AV", "To") and a space between words included.
    for (const char* content : {"iiii", "WWWW", "AVAV Tomato", "Starter Pack x2!"}) {
        ExpectNear({ruler.Width(content), ruler.LineHeight()}, MakeText(content)->preferredSize());
    }
    // Guards the checks above: if the face had no "AV" kerning, they would pass even with kerning
    // ignored.
    EXPECT_LT(ruler.Width("AV"), ruler.Width("A") + ruler.Width("V"));  // the face kerns
    const Text* two = MakeText("two\nlines");
    EXPECT_NEAR(2 * ruler.LineHeight(), two->preferredSize().y, 1e-3f);
}

TEST_F(TextTest, AWrappedParagraphBreaksWhereTheAdvancesSay) {
    ASSERT_TRUE(ruler.ok()) << Font::DefaultPath();
    const std::string paragraph = "The quick brown fox jumps over the lazy dog";
    // The paragraph is measured up to "fox" without the space after it, which is the exact width
    // at which the break moves by one word.
    const float fits = ruler.Width("The quick brown fox");
    struct Case {
        float width;
        const char* secondLineStartsWith;
    } cases[] = {
        {fits + 0.05f, "jumps"},  // "fox" just fits
        {fits - 0.05f, "fox"},    // a hair less and it goes down
    };
    for (const Case& c : cases) {
        const Text* text = MakeText(paragraph, {c.width, 200});
        const TextLayout layout = text->Layout();
        // The text is plain ASCII without tags, so a byte offset in the string is also the index
        // of that character's layout box.
        const std::size_t start = paragraph.find(c.secondLineStartsWith);
        EXPECT_NEAR(layout.boxes[0].x, layout.boxes[start].x, 1e-3f) << c.width;
        // The y axis points up, so the second line lies one line height below the first by
        // subtraction.
        EXPECT_NEAR(layout.boxes[0].y - ruler.LineHeight(), layout.boxes[start].y, 1e-3f)
            << c.width;
        // The character before the break is a space and stays on the first line. In the first case
        // it would overhang the width by more than the 0.05 px left, yet it must not push "fox"
        // down.
        EXPECT_NEAR(layout.boxes[start - 1].y, layout.boxes[0].y, 1e-3f) << c.width;
    }
}

TEST_F(TextTest, AFontFileThatIsMissingOrNotAFontIsAClearError) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string missing = (dir / "stormvale-no-such-font.ttf").string();
    const std::string junk = (dir / "stormvale-junk-font.ttf").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Font::Load reads the file.
    std::ofstream(junk) << "not a font";
    struct Case {
        std::string path;
        std::string says;
    } cases[] = {
        {missing, "no font file at \"" + missing + "\""},
        {junk, "\"" + junk + "\" is not a readable font"},
    };
    for (const Case& c : cases) {
        try {
            Font::Load(c.path, "Main", {{0x20, 0x7E}});
            // A non-fatal failure, so the loop goes on to the next case and the junk file is still
            // removed afterwards.
            ADD_FAILURE() << c.path << " loaded";
        } catch (const FontError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove(junk);
}

TEST_F(TextTest, RichTextIsKeptVerbatimAndReadForLinksAndSprites) {
    Text* text = MakeText("<sprite=0> 12 <b>bold</b> <link=\"shop\">Shop</link> <unknown>");
    EXPECT_EQ("<sprite=0> 12 <b>bold</b> <link=\"shop\">Shop</link> <unknown>", text->text());
    // Known tags vanish from the parsed text, and the sprite leaves nothing behind but the space
    // that followed it. A tag the parser doesn't know stays as literal characters.
    EXPECT_EQ(" 12 bold Shop <unknown>", text->GetParsedText());
    ASSERT_EQ(1u, text->links().size());
    EXPECT_EQ("shop", text->links()[0].linkId);
    EXPECT_EQ("Shop", text->links()[0].linkText);

    // The flag changes without another SetText(), so the parsed text and the links have to follow
    // it rather than keep the result of the earlier parse.
    text->richText = false;
    EXPECT_EQ(text->text(), text->GetParsedText());
    EXPECT_TRUE(text->links().empty());
}

TEST_F(TextTest, FontHasCharactersCoversLatinTextOnly) {
    Text* text = MakeText("");
    // An empty string lacks nothing, so it counts as covered, and a line break needs no glyph.
    // Malformed UTF-8 is reported as not covered instead of being skipped.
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
    const float left = 340.0f;
    const float lineMiddle = 1060.0f - ruler.LineHeight() / 2;
    // Gives the distance from the line's start to the middle of a word: the width of the visible
    // text before it plus half the word. Aiming at the middle keeps the result clear of letter
    // edges. Tags are left out because they take no width.
    auto middleOf = [&](std::string_view before, std::string_view word) {
        return ruler.Width(before) + ruler.Width(word) / 2;
    };
    // The result is the link's index in reading order, or -1 when no link is hit. The second link
    // has no quotes around its id and must be found just the same.
    EXPECT_EQ(0, text->FindIntersectingLink({left + middleOf("Read ", "terms"), lineMiddle}));
    EXPECT_EQ(-1, text->FindIntersectingLink({left + middleOf("", "Read"), lineMiddle}));
    EXPECT_EQ(
        1, text->FindIntersectingLink({left + middleOf("Read terms and ", "privacy"), lineMiddle}));
    // Same x as the hit on "terms", but 5 px under the single line: still inside the label's rect,
    // yet outside the characters.
    EXPECT_EQ(-1, text->FindIntersectingLink(
                      {left + middleOf("Read ", "terms"), 1060.0f - ruler.LineHeight() - 5}));

    text->alignment = TextAnchor::MiddleCenter;  // the line is centred
    // The rect's centre is at x 540, so a centred line starts half its width to the left of that.
    // Its vertical middle is the rect's middle, y 960.
    const float centredLeft = 540.0f - ruler.Width("Read terms and privacy") / 2;
    EXPECT_EQ(0, text->FindIntersectingLink({centredLeft + middleOf("Read ", "terms"), 960}));
}

TEST_F(TextTest, WrappingBreaksAtTheLastSpaceThatFits) {
    // Two words to a line.
    Text* text = MakeText("aaaa bbbb cccc", {ruler.Width("aaaa bbbb") + 1, 200});
    const TextLayout layout = text->Layout();
    EXPECT_EQ(2, layout.lineCount);
    // The widest line is "aaaa bbbb"; the space at the break adds nothing to the layout's width.
    EXPECT_NEAR(ruler.Width("aaaa bbbb"), layout.size.x, 1e-3f);
    // Index 10 is the first "c": two words of four letters and two spaces come before it.
    EXPECT_NEAR(layout.boxes[0].x, layout.boxes[10].x, 1e-3f);  // "cccc" starts line two
    text->enableWordWrapping = false;
    EXPECT_EQ(1, text->Layout().lineCount);
    ExpectNear({ruler.Width("aaaa bbbb cccc"), ruler.LineHeight()}, text->preferredSize());
}

}  // namespace
}  // namespace sv
