#include "platform/store/JsonText.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace sv {

void JsonText::Float(double value) {
    // JSON has no non-finite numbers; they are stored as texts so they come back.
    if (std::isnan(value)) {
        Append("\"NaN\"");
        return;
    }
    if (std::isinf(value)) {
        Append(value > 0 ? std::string_view("\"Infinity\"") : std::string_view("\"-Infinity\""));
        return;
    }
    // Whole numbers below 10^15 are their digits and ".0" in the library's form; they are
    // common in saves (zeros, ranges, counts kept as floats) and skip the digit search.
    if (std::abs(value) < 1e15 && std::trunc(value) == value) {
        if (std::signbit(value)) {
            Put('-');
        }
        Integer(static_cast<std::int64_t>(std::abs(value)));
        Append(".0");
        return;
    }
    // The JSON library's own shortest round-trip form, so the text matches what it writes.
    char* at = Reserve(64);
    used_ = static_cast<std::size_t>(nlohmann::detail::to_chars(at, at + 64, value) - out_.data());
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
            Append(Json(text).dump());
            return;
        }
    }
    char* at = Reserve(text.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, text.data(), text.size());
    at[text.size() + 1] = '"';
    used_ += text.size() + 2;
}

}  // namespace sv
