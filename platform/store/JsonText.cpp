#include "platform/store/JsonText.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace sv {

void JsonText::Float(double value) {
    // JSON has no non-finite numbers; they are stored as texts so they come back.
    if (std::isnan(value)) {
        out_ += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out_ += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    // Whole numbers below 10^15 are their digits and ".0" in the library's form; they are
    // common in saves (zeros, ranges, counts kept as floats) and skip the digit search.
    if (std::abs(value) < 1e15 && std::trunc(value) == value) {
        if (std::signbit(value)) {
            out_ += '-';
        }
        Integer(static_cast<std::int64_t>(std::abs(value)));
        out_ += ".0";
        return;
    }
    // The JSON library's own shortest round-trip form, so the text matches what it writes.
    char digits[64];
    const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
    out_.append(digits, static_cast<std::size_t>(end - digits));
}

namespace {

// Bytes that a JSON text cannot hold as they are (or that need the UTF-8 check).
constexpr std::array<bool, 256> kNeedsCare = [] {
    std::array<bool, 256> care{};
    for (int byte = 0; byte < 256; ++byte) {
        care[byte] = byte < 0x20 || byte >= 0x7F || byte == '"' || byte == '\\';
    }
    return care;
}();

}  // namespace

void JsonText::String(std::string_view text) {
    // Nearly every text the game saves is plain printable ASCII, copied as it is; the rest
    // goes through the library's escaping so that both stay byte for byte alike.
    for (const char c : text) {
        if (kNeedsCare[static_cast<unsigned char>(c)]) {
            out_ += Json(text).dump();
            return;
        }
    }
    out_ += '"';
    out_.append(text);
    out_ += '"';
}

void JsonText::Raw(const Json& json) {
    out_ += json.dump();
}

}  // namespace sv
