#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/TextLayout.h"

namespace sv {

// A text on the canvas. `text` is kept exactly as set, rich-text tags included; the tags are
// read for layout, links and inline sprites.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);

    std::shared_ptr<Font> font = Font::Default();
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    bool enableWordWrapping = true;

    // Whether the font has every character of `text` (tags included, as written).
    bool FontHasCharacters(std::string_view text) const;
    // The visible text: tags read, inline sprites left out.
    std::string GetParsedText() const;
    const std::vector<TextLinkInfo>& links() const;
    // The index of the link whose characters are under the screen point, or -1.
    int FindIntersectingLink(const Vector2& screenPoint) const;
    // The size the text takes without wrapping.
    Vector2 preferredSize() const;
    // Where each visible character sits in the rect (local units).
    TextLayout Layout() const;
    // The visible characters, one per layout box.
    const ParsedText& parsedText() const { return Parsed(); }
    // `font`, or the main face when none is set.
    const Font& face() const { return Face(); }

private:
    const ParsedText& Parsed() const;
    // `font`, or the main face when none is set.
    const Font& Face() const;

    std::string text_;
    mutable ParsedText parsed_;
    mutable bool parsedFresh_ = false;
    mutable bool parsedRich_ = true;
};

}  // namespace sv
