#include "platform/engine/ui/Font.h"

#include <string_view>

namespace sv {

Font::Font(std::string name, std::vector<Range> ranges)
    : name_(std::move(name)), ranges_(std::move(ranges)) {}

bool Font::HasCharacter(char32_t c) const {
    if (c == U'\n' || c == U'\r' || c == U'\t') {
        return true;  // layout characters, never drawn
    }
    for (const Range& r : ranges_) {
        if (c >= r.first && c <= r.second) {
            return true;
        }
    }
    return false;
}

float Font::Advance(char32_t c) {
    if (c == U' ') {
        return 0.25f;
    }
    // East Asian scripts and symbols take a full square.
    return c >= 0x2E80 ? 1.0f : 0.5f;
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = std::make_shared<Font>(
        "Default",
        std::vector<Range>{
            {0x20, 0x7E}, {0xA0, 0x17F}, {0x2010, 0x2027}, {0x2030, 0x205E}, {0x20AC, 0x20AC}});
    return font;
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
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past the range are not characters.
        static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        valid = valid && c >= kMinimum[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace sv
