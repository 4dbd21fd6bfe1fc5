#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sv {

// A font as the layout sees it: which characters it has and how wide they are, in units of
// the font size. The window draws with a real face; tests and layout use these measures.
class Font {
public:
    using Range = std::pair<char32_t, char32_t>;  // inclusive

    Font(std::string name, std::vector<Range> ranges);

    const std::string& name() const { return name_; }
    bool HasCharacter(char32_t c) const;
    // Horizontal advance of `c` at size 1.
    static float Advance(char32_t c);
    static constexpr float kLineHeight = 1.2f;

    // The game's main face: Latin letters, digits and common punctuation.
    static const std::shared_ptr<Font>& Default();

private:
    std::string name_;
    std::vector<Range> ranges_;
};

// Code points of UTF-8 text; a broken sequence gives U+FFFD for each bad byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace sv
