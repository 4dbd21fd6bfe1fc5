/*
 * Holds a string and answers questions about its visible characters: their links, their boxes and
 * the size they take. Parsed() reads the tags only when needed and its cached result serves these
 * queries, while the layout is built anew on each call. A character has the same index in the
 * parse and in the layout boxes, and finding a link under a point relies on that.
 */
#include "platform/engine/ui/Text.h"

#include "platform/engine/ui/RectTransform.h"

namespace sv {

void Text::SetText(std::string text) {
    text_ = std::move(text);
    parsedFresh_ = false;
}

const ParsedText& Text::Parsed() const {
    // richText is a public field and can change without SetText, so the mode used for the last
    // parse is compared as well.
    if (!parsedFresh_ || parsedRich_ != richText) {
        parsed_ = ParsedText::Parse(text_, richText);
        parsedFresh_ = true;
        parsedRich_ = richText;
    }
    return parsed_;
}

const Font& Text::Face() const {
    return font != nullptr ? *font : *Font::Default();
}

bool Text::FontHasCharacters(std::string_view text) const {
    const Font& face = Face();
    for (char32_t c : DecodeUtf8(text)) {
        if (!face.HasCharacter(c)) {
            return false;
        }
    }
    return true;
}

std::string Text::GetParsedText() const {
    return Parsed().PlainText();
}

const std::vector<TextLinkInfo>& Text::links() const {
    return Parsed().links;
}

TextLayout Text::Layout() const {
    const RectTransform* rect = rectTransform();
    const Rect area = rect != nullptr ? rect->rect() : Rect();
    return TextLayout::Build(Parsed(), Face(), fontSize, area, alignment, enableWordWrapping);
}

int Text::FindIntersectingLink(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr || links().empty()) {
        return -1;
    }
    // Refreshed first, so that the point conversion and the layout below both read the rect after
    // it.
    rect->Refresh();
    const Vector2 local = rect->ScreenToLocalPoint(screenPoint);
    const TextLayout layout = Layout();
    const auto& all = links();
    for (std::size_t l = 0; l < all.size(); ++l) {
        const TextLinkInfo& link = all[l];
        for (int i = 0; i < link.characterCount; ++i) {
            if (layout.boxes[link.firstCharacterIndex + i].Contains(local)) {
                return static_cast<int>(l);
            }
        }
    }
    return -1;
}

Vector2 Text::preferredSize() const {
    // With wrapping off the area only shifts the boxes, so the size is the same for whatever rect
    // is passed.
    return TextLayout::Build(Parsed(), Face(), fontSize, Rect(), alignment, false).size;
}

}  // namespace sv
