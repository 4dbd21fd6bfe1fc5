#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace sv {

// A font file that cannot be read as a face.
class FontError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A font as the layout sees it: which characters it has and how far each one moves the pen,
// measured from the face the window draws with, in units of the font size. Headless runs
// read the same face, so they lay text out exactly as the window does.
class Font {
public:
    using Range = std::pair<char32_t, char32_t>;  // inclusive

    // Reads the face at `path`. `ranges` are the characters the game uses it for; a character
    // in them that the face has no glyph for is still missing.
    static std::shared_ptr<Font> Load(const std::string& path, std::string name,
                                      std::vector<Range> ranges);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return name_; }
    // The file the face was read from; the window draws with the same one.
    const std::string& path() const { return path_; }
    bool HasCharacter(char32_t c) const;
    // Horizontal advance of `c` at size 1.
    float Advance(char32_t c) const;
    // The change to the advance of `left` when `right` follows it, at size 1.
    float Kerning(char32_t left, char32_t right) const;
    // Baseline to baseline at size 1.
    float lineHeight() const { return lineHeight_; }

    // The game's main face: Latin letters, digits and common punctuation. The first call
    // reads it; a missing or broken file throws FontError (the game checks it at start-up).
    static const std::shared_ptr<Font>& Default();
    // Where the main face is read from: $STORMVALE_FONT when set, else the system's
    // DejaVu Sans.
    static std::string DefaultPath();

private:
    struct Face;
    struct Glyph {
        unsigned index = 0;
        float advance = 0.0f;
    };

    Font(std::string name, std::vector<Range> ranges, std::unique_ptr<Face> face);
    const Glyph& GlyphOf(char32_t c) const;

    std::string name_;
    std::string path_;
    std::vector<Range> ranges_;
    std::unique_ptr<Face> face_;
    float lineHeight_ = 0.0f;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

// Code points of UTF-8 text; a broken sequence gives U+FFFD for each bad byte.
std::vector<char32_t> DecodeUtf8(std::string_view text);
// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace sv
