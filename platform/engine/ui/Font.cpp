/*
 * Opens a font file with FreeType and answers layout questions about it: whether a character can
 * be shown, how far it advances and how a pair kerns, with metrics as fractions of the font size.
 * It also converts between UTF-8 and code points. Load checks the file and throws FontError, so
 * the other methods can rely on an open, scalable face with a non-zero em size. Glyph data goes
 * through GlyphOf, which fills a cache, so even const calls can change the object.
 */
#include "platform/engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace sv {

// One FreeType library per face: faces are few and long-lived, and nothing is shared.
struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face must go first: closing the library also destroys its faces, and FT_Done_Face would
    // then work on freed memory. The null checks cover a Load that threw halfway.
    ~Face() {
        if (face != nullptr) {
            FT_Done_Face(face);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

std::string FreeTypeMessage(FT_Error error) {
    const char* text = FT_Error_String(error);
    // FreeType returns null when it is built without its error texts.
    return text != nullptr ? text : "FreeType error " + std::to_string(error);
}

}  // namespace

std::shared_ptr<Font> Font::Load(const std::string& path, std::string name,
                                 std::vector<Range> ranges) {
    // Owns the library and face from here on, so a throw below closes whatever was already open.
    auto face = std::make_unique<Face>();
    if (const FT_Error error = FT_Init_FreeType(&face->library); error != 0) {
        throw FontError("Font \"" + name +
                        "\": FreeType could not start: " + FreeTypeMessage(error));
    }
    if (!std::filesystem::is_regular_file(path)) {
        throw FontError("Font \"" + name + "\": no font file at \"" + path + "\"");
    }
    if (const FT_Error error = FT_New_Face(face->library, path.c_str(), 0, &face->face);
        error != 0) {
        // Keeps the destructor from closing a face that never opened.
        face->face = nullptr;
        throw FontError("Font \"" + name + "\": \"" + path +
                        "\" is not a readable font: " + FreeTypeMessage(error));
    }
    // The metrics are divided by units_per_EM, so a zero must not get past this point.
    if (!FT_IS_SCALABLE(face->face) || face->face->units_per_EM == 0) {
        throw FontError("Font \"" + name + "\": \"" + path + "\" has no outline glyphs");
    }
    auto font = std::shared_ptr<Font>(new Font(std::move(name), std::move(ranges), std::move(face)));
    // An absolute path stays right if the working directory changes later.
    font->path_ = std::filesystem::absolute(path).string();
    return font;
}

Font::Font(std::string name, std::vector<Range> ranges, std::unique_ptr<Face> face)
    : name_(std::move(name)), ranges_(std::move(ranges)), face_(std::move(face)) {
    // The parameter `face` has already been moved from, so the metrics are read through face_. A
    // height of 2400 on an em of 2000 units gives 1.2, which is 24 at size 20.
    const FT_Face f = face_->face;
    lineHeight_ = static_cast<float>(f->height) / static_cast<float>(f->units_per_EM);
}

Font::~Font() = default;

const Font::Glyph& Font::GlyphOf(char32_t c) const {
    if (const auto it = glyphs_.find(c); it != glyphs_.end()) {
        return it->second;
    }
    const FT_Face f = face_->face;
    Glyph glyph;
    // Index 0 means the font lacks the character. That result is cached as well, and its advance
    // is that of the font's missing-glyph shape.
    glyph.index = FT_Get_Char_Index(f, c);
    // Unhinted design units: the advance at any size is this times the size.
    FT_Fixed advance = 0;
    if (FT_Get_Advance(f, glyph.index, FT_LOAD_NO_SCALE, &advance) == 0) {
        glyph.advance = static_cast<float>(advance) / static_cast<float>(f->units_per_EM);
    }
    return glyphs_.emplace(c, glyph).first->second;
}

bool Font::HasCharacter(char32_t c) const {
    if (c == U'\n' || c == U'\r' || c == U'\t') {
        return true;  // layout characters, never drawn
    }
    // A character needs both an allowed range and a real glyph; the ranges can make a Font
    // narrower than its file.
    for (const Range& r : ranges_) {
        if (c >= r.first && c <= r.second) {
            return GlyphOf(c).index != 0;
        }
    }
    return false;
}

float Font::Advance(char32_t c) const {
    return GlyphOf(c).advance;
}

float Font::Kerning(char32_t left, char32_t right) const {
    const FT_Face f = face_->face;
    if (!FT_HAS_KERNING(f)) {
        return 0.0f;
    }
    FT_Vector delta{0, 0};
    if (FT_Get_Kerning(f, GlyphOf(left).index, GlyphOf(right).index, FT_KERNING_UNSCALED, &delta) !=
        0) {
        return 0.0f;
    }
    // A delta of -150 on an em of 2000 units gives -0.075, which pulls the pair closer together.
    return static_cast<float>(delta.x) / static_cast<float>(f->units_per_EM);
}

std::string Font::DefaultPath() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("STORMVALE_FONT"); env != nullptr && *env != '\0') {
        return env;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

const std::shared_ptr<Font>& Font::Default() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const std::shared_ptr<Font> font = [] {
        try {
            // Printable ASCII, accented Latin letters, general punctuation and the euro sign. The
            // gap after 0x2027 leaves out the line and paragraph separators, among others.
            return Load(DefaultPath(), "Default",
                        {{0x20, 0x7E},
                         {0xA0, 0x17F},
                         {0x2010, 0x2027},
                         {0x2030, 0x205E},
                         {0x20AC, 0x20AC}});
        } catch (const FontError& e) {
            throw FontError(std::string(e.what()) +
                            " (install the fonts-dejavu-core package, or set STORMVALE_FONT to "
                            "a TrueType file)");
        }
    }();
    return font;
}

// Expects a valid code point, as DecodeUtf8 produces. U+20AC takes the three-byte form: E2, 82,
// AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        // Checked before the loop reads on, so text that ends inside a character is not overrun.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the range are not characters.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, so they are refused.
        valid = valid && c >= kMinimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!valid) {
            out.push_back(0xFFFD);
            // Skips one byte, not the whole sequence, so a good character after a broken lead
            // survives: C3 followed by "A" gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace sv
