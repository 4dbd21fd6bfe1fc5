#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Math.h"

namespace sv {

class Font;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A <link="id">…</link> span of the visible characters.
struct TextLinkInfo {
    std::string linkId;
    std::string linkText;
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

// The visible characters of a text with its rich-text tags read: links become spans, an
// inline <sprite=N> is one character, <br> a line break, and the styling tags (bold,
// colour, size …) are dropped. Anything else in angle brackets is shown as written.
struct ParsedText {
    struct Character {
        char32_t code = 0;
        int spriteIndex = -1;  // an inline sprite instead of a letter
    };
    std::vector<Character> characters;
    std::vector<TextLinkInfo> links;

    static ParsedText Parse(std::string_view text, bool richText);
    std::string PlainText() const;
};

// Where the characters sit inside a rect: one box per character (local units), lines broken
// at '\n' and, with wrapping, at the last space that still fits. Letters are measured by the
// font, kerned pairs included; an inline sprite is one font size wide.
struct TextLayout {
    std::vector<Rect> boxes;
    int lineCount = 0;
    Vector2 size;  // of the laid-out block

    static TextLayout Build(const ParsedText& text, const Font& font, float fontSize,
                            const Rect& area, TextAnchor alignment, bool wrap);
};

}  // namespace sv
