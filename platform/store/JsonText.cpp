#include "platform/store/JsonText.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace sv {

namespace {

// The text of one number as the library writes it (24 bytes at the longest).
struct RememberedFloat {
    static constexpr std::size_t kRoom = 31;
    std::uint64_t bits = 0;
    std::uint8_t length = 0;  // none yet
    std::array<char, kRoom> text{};
};

// A small table of number texts by their bits, one per thread; a new number takes the place
// of the one in its slot.
RememberedFloat& SlotOf(std::uint64_t bits) {
    constexpr int kSlotBits = 10;
    thread_local std::array<RememberedFloat, std::size_t{1} << kSlotBits> slots;
    return slots[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits)];
}

}  // namespace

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
    // Saves repeat their numbers (units of one kind share their stats, and most values stay
    // the same from one save point to the next), so the last texts are kept by their bits.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    RememberedFloat& slot = SlotOf(bits);
    if (slot.length == 0 || slot.bits != bits) {
        std::array<char, 64> text;  // the library asks for this much room while it works
        const char* const end = nlohmann::detail::to_chars(text.data(), text.data() + 64, value);
        const auto length = static_cast<std::size_t>(end - text.data());
        if (length > RememberedFloat::kRoom) {
            Append(std::string_view(text.data(), length));
            return;
        }
        std::memcpy(slot.text.data(), text.data(), length);
        slot.bits = bits;
        slot.length = static_cast<std::uint8_t>(length);
    }
    Append(std::string_view(slot.text.data(), slot.length));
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

// Whether any of the eight bytes of `word` needs care, all at once.
bool AnyNeedsCare(std::uint64_t word) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const auto anyZero = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    const std::uint64_t below = (word - kOnes * 0x20) & ~word & kHighs;
    const std::uint64_t high = word & kHighs;
    return (below | high | anyZero(word ^ (kOnes * 0x7F)) | anyZero(word ^ (kOnes * '"')) |
            anyZero(word ^ (kOnes * '\\'))) != 0;
}

bool NeedsCare(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        if (AnyNeedsCare(word)) {
            return true;
        }
    }
    for (; i < text.size(); ++i) {
        if (kNeedsCare[static_cast<unsigned char>(text[i])]) {
            return true;
        }
    }
    return false;
}

}  // namespace

void JsonText::String(std::string_view text) {
    // Nearly every text the game saves is plain printable ASCII, copied as it is; the rest
    // goes through the library's escaping so that both stay byte for byte alike.
    if (NeedsCare(text)) {
        Append(Json(text).dump());
        return;
    }
    char* at = Reserve(text.size() + 2);
    at[0] = '"';
    std::memcpy(at + 1, text.data(), text.size());
    at[text.size() + 1] = '"';
    used_ += text.size() + 2;
}

}  // namespace sv
