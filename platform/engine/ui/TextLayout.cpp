/*
 * Turns a marked-up string into visible characters, then places those characters in a rect. Parse
 * decodes the UTF-8 text, consumes the tags it knows and records links as index ranges over the
 * remaining characters. Build measures these characters, cuts them into lines and gives each one a
 * box at its own index, line breaks and sprites included. That shared index ties links to boxes,
 * so whatever adds a character in Parse must get a box in Build.
 */
#include "platform/engine/ui/TextLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "platform/engine/ui/Font.h"

namespace sv {
namespace {

constexpr std::array<std::string_view, 26> kStyleTags = {
    "b",         "i",       "u",      "s",      "color",    "size",      "alpha",
    "mark",      "sup",     "sub",    "font",   "material", "uppercase", "lowercase",
    "smallcaps", "voffset", "cspace", "mspace", "nobr",     "align",     "line-height",
    "indent",    "pos",     "margin", "style",  "gradient"};

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Unquote(std::string_view value) {
    // Quotes are removed only as a matching pair; the length test keeps a lone quote from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

struct Tag {
    std::string name;   // lower case, "/" first for a closing tag
    std::string value;  // after "=", unquoted
};

// Splits at the first '=' or space: link="a b" gives the name link and the value a b, since the
// '=' comes before the space. In sprite index=2 the space comes first, so the value is what
// follows the next '='. Empty brackets give no tag and stay visible.
std::optional<Tag> ReadTag(std::string_view inside) {
    if (inside.empty()) {
        return std::nullopt;
    }
    const std::size_t end = inside.find_first_of("= ");
    Tag tag{Lower(inside.substr(0, end)), {}};
    if (end != std::string_view::npos && inside[end] == '=') {
        tag.value = Unquote(inside.substr(end + 1));
    } else if (end != std::string_view::npos) {
        // <sprite name="x"> or <sprite index=2>
        const std::string_view rest = inside.substr(end + 1);
        if (const std::size_t eq = rest.find('='); eq != std::string_view::npos) {
            tag.value = Unquote(rest.substr(eq + 1));
        }
    }
    return tag;
}

bool IsStyleTag(std::string_view name) {
    // The slash is dropped so that one table serves both opening and closing tags.
    if (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    return std::find(kStyleTags.begin(), kStyleTags.end(), name) != kStyleTags.end();
}

int SpriteIndex(const std::string& value) {
    if (value.empty() || !std::all_of(value.begin(), value.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return 0;  // by name: the window resolves it; the layout only needs its place
    }
    // At most six digits reach stoi, which would throw on a number too large for int; longer ones
    // become 0.
    return value.size() > 6 ? 0 : std::stoi(value);
}

}  // namespace

ParsedText ParsedText::Parse(std::string_view text, bool richText) {
    ParsedText parsed;
    const std::vector<char32_t> codes = DecodeUtf8(text);
    int openLink = -1;
    // Fixes the length of the open link from the characters read so far. Does nothing when none is
    // open, so a stray closing tag just disappears. The link is held by index because the vector
    // may reallocate as links are added.
    auto closeLink = [&] {
        if (openLink >= 0) {
            TextLinkInfo& link = parsed.links[openLink];
            link.characterCount =
                static_cast<int>(parsed.characters.size()) - link.firstCharacterIndex;
            openLink = -1;
        }
    };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (richText && codes[i] == U'<') {
            const auto close = std::find(codes.begin() + i + 1, codes.end(), U'>');
            if (close != codes.end()) {
                std::string inside;
                for (auto it = codes.begin() + i + 1; it != close; ++it) {
                    AppendUtf8(inside, *it);
                }
                if (const auto tag = ReadTag(inside)) {
                    const std::size_t next = static_cast<std::size_t>(close - codes.begin());
                    if (tag->name == "link") {
                        // Links do not nest: a new one ends the one before it. In Go
                        // <link="a">up</link> the link starts at character 3 and, once closed, has
                        // a count of 2.
                        closeLink();
                        openLink = static_cast<int>(parsed.links.size());
                        parsed.links.push_back(
                            {tag->value, {}, static_cast<int>(parsed.characters.size()), 0});
                        i = next;
                        continue;
                    }
                    if (tag->name == "/link") {
                        closeLink();
                        i = next;
                        continue;
                    }
                    if (tag->name == "sprite") {
                        // The index is never negative here, and that is what marks the character
                        // as a sprite for PlainText, the link text and Build.
                        parsed.characters.push_back({0xFFFC, SpriteIndex(tag->value)});
                        i = next;
                        continue;
                    }
                    if (tag->name == "br") {
                        parsed.characters.push_back({U'\n', -1});
                        i = next;
                        continue;
                    }
                    if (IsStyleTag(tag->name)) {
                        i = next;
                        continue;
                    }
                }
            }
        }
        // Reached by ordinary characters and by a '<' that opens no known tag. Only that one
        // character is taken, so in "a < b <b>c" the first '<' is shown and the later <b> is still
        // read as a tag.
        parsed.characters.push_back({codes[i], -1});
    }
    // A link without a closing tag runs to the end of the text.
    closeLink();
    for (TextLinkInfo& link : parsed.links) {
        for (int k = 0; k < link.characterCount; ++k) {
            const Character& c = parsed.characters[link.firstCharacterIndex + k];
            if (c.spriteIndex < 0) {
                AppendUtf8(link.linkText, c.code);
            }
        }
    }
    return parsed;
}

std::string ParsedText::PlainText() const {
    std::string out;
    for (const Character& c : characters) {
        if (c.spriteIndex < 0) {
            AppendUtf8(out, c.code);
        }
    }
    return out;
}

TextLayout TextLayout::Build(const ParsedText& text, const Font& font, float fontSize,
                             const Rect& area, TextAnchor alignment, bool wrap) {
    struct Line {
        int begin;
        int end;  // one past the last character
    };
    const auto& chars = text.characters;
    const int count = static_cast<int>(chars.size());
    auto isGlyph = [&](int i) { return chars[i].spriteIndex < 0 && chars[i].code != U'\n'; };
    std::vector<float> advance(count);
    std::vector<float> kern(count);  // against the character before, when both are letters
    for (int i = 0; i < count; ++i) {
        advance[i] = !isGlyph(i) ? (chars[i].code == U'\n' ? 0.0f : fontSize)
                                 : font.Advance(chars[i].code) * fontSize;
        // A sprite or a line break on either side leaves the pair without kerning.
        kern[i] = i > 0 && isGlyph(i) && isGlyph(i - 1)
                      ? font.Kerning(chars[i - 1].code, chars[i].code) * fontSize
                      : 0.0f;
    }
    // How far the pen moves for character `i` on a line that starts at `begin`.
    auto step = [&](int i, int begin) { return (i > begin ? kern[i] : 0.0f) + advance[i]; };
    auto widthOf = [&](const Line& line) {
        float w = 0.0f;
        float visible = 0.0f;  // trailing spaces do not count
        // The width up to the last character that is neither a space nor a line break, so trailing
        // spaces do not push centred or right-aligned lines to the left.
        for (int i = line.begin; i < line.end; ++i) {
            w += step(i, line.begin);
            if (chars[i].code != U' ' && chars[i].code != U'\n') {
                visible = w;
            }
        }
        return visible;
    };

    std::vector<Line> lines;
    Line line{0, 0};
    float x = 0.0f;
    int lastSpace = -1;
    for (int i = 0; i < count; ++i) {
        if (chars[i].code == U'\n') {
            // The line break belongs to the line it ends, with a zero-width box, so that no index
            // is left without one.
            lines.push_back({line.begin, i + 1});
            line = {i + 1, i + 1};
            x = 0.0f;
            lastSpace = -1;
            continue;
        }
        // A space never starts a new line; it may hang over the edge. The first character of a
        // line always stays, even when wider than the area, so no empty line comes out of
        // wrapping.
        const bool overflows = wrap && area.width > 0.0f && x + step(i, line.begin) > area.width &&
                               i > line.begin && chars[i].code != U' ';
        if (overflows) {
            // Breaks after the last space, or inside the word when the line has none. With every
            // advance 10, no kerning and a width of 45, "ab cd" overflows at d (40 + 10):
            // lastSpace is 2, so the line takes characters 0 to 2 and the next begins at 3.
            const int breakAt = lastSpace >= line.begin ? lastSpace + 1 : i;
            lines.push_back({line.begin, breakAt});
            line = {breakAt, breakAt};
            x = 0.0f;
            // The characters carried over are measured again from the new start, because the first
            // one on a line loses its kerning.
            for (int k = breakAt; k < i; ++k) {
                x += step(k, breakAt);
            }
            lastSpace = -1;
        }
        if (chars[i].code == U' ') {
            lastSpace = i;
        }
        x += step(i, line.begin);
    }
    // The last line is added even when it holds nothing, so an empty text has one line and a final
    // line break opens another.
    lines.push_back({line.begin, count});

    TextLayout layout;
    layout.boxes.resize(count);
    layout.lineCount = static_cast<int>(lines.size());
    const float lineHeight = fontSize * font.lineHeight();
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, which gives
    // column 2 and row 1.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    // The y axis points up, so lines go down from the top of the block. In an area from 0 to 100
    // with two lines of 20, the middle row gives a top of 70 and line bottoms at 50 and 30.
    const float top = row == 0   ? area.yMax()
                      : row == 1 ? area.center().y + blockHeight * 0.5f
                                 : area.yMin() + blockHeight;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const float width = widthOf(lines[l]);
        layout.size.x = std::max(layout.size.x, width);
        float left = column == 0   ? area.xMin()
                     : column == 1 ? area.center().x - width * 0.5f
                                   : area.xMax() - width;
        const float bottom = top - lineHeight * static_cast<float>(l + 1);
        for (int i = lines[l].begin; i < lines[l].end; ++i) {
            if (i > lines[l].begin) {
                left += kern[i];
            }
            layout.boxes[i] = Rect(left, bottom, advance[i], lineHeight);
            left += advance[i];
        }
    }
    layout.size.y = blockHeight;
    return layout;
}

}  // namespace sv
