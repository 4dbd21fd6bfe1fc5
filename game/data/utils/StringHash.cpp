/*
 * Builds a text key and its hash together. The constructors that get a text go through Assign,
 * which sets text, flag and hash in one place, and AfterLoad sends loaded text down the same path.
 * The hash runs over UTF-16 units, so UTF-8 text is converted first.
 */
#include "game/data/utils/StringHash.h"

namespace sv {

namespace {

// UTF-8 to UTF-16 code units; a malformed sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::uint32_t code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
            code = lead & 0x07;
        }
        // A length of 1 with a lead of 0x80 or more marks a byte that cannot start a sequence. A
        // longer sequence must fit in the text before its bytes are read.
        bool valid = length == 1 ? lead < 0x80 : i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            code = 0xFFFD;
            // Skips the lead byte alone, so the bytes after it are decoded afresh and the loop
            // still moves on.
            length = 1;
        }
        // Codes past U+FFFF take a surrogate pair: U+1F600 leaves 0xF600, which gives 0xD83D and
        // 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return units;
}

}  // namespace

StringHash::StringHash(const char* text) {
    if (text) {
        Assign(text);
    }
}

StringHash::StringHash(std::string_view text) {
    Assign(text);
}

StringHash::StringHash(const std::optional<std::string>& text) {
    if (text) {
        Assign(*text);
    }
}

void StringHash::Assign(std::string_view text) {
    if (text.empty()) {
        *this = StringHash();
        return;
    }
    Value = std::string(text);
    NoValue = false;
    Hashcode = ComputeHash(text);
}

void StringHash::AfterLoad() {
    // The text is moved out before the whole record is replaced, so the loaded hash and flag are
    // dropped and follow from the text again.
    const std::optional<std::string> text = std::move(Value);
    *this = StringHash(text);
}

std::int32_t StringHash::ComputeHash(std::string_view utf8) {
    return ComputeHash(ToUtf16(utf8));
}

std::int32_t StringHash::ComputeHash(std::u16string_view units) {
    // Units at even indexes feed h1, those at odd indexes h2. Unsigned arithmetic makes the
    // overflow wrap. For "a", h1 becomes 177573 ^ 97 = 177604 and h2 keeps its seed.
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    // The end of the text counts as a 0 unit, and a 0 unit ends the walk.
    const auto at = [&](std::size_t i) -> std::uint32_t { return i < units.size() ? units[i] : 0; };
    for (std::size_t i = 0;; i += 2) {
        const std::uint32_t first = at(i);
        if (first == 0) {
            break;
        }
        h1 = (h1 * 33u) ^ first;
        const std::uint32_t second = at(i + 1);
        if (second == 0) {
            break;
        }
        h2 = (h2 * 33u) ^ second;
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace sv
