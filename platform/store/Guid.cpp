/*
 * Builds GUID text from an injected random stream and checks the shape of such text. Both
 * generators take the same 16 bytes and differ only in hyphens, so equal stream states give the
 * same digits.
 */
#include "platform/store/Guid.h"

#include <array>
#include <cctype>
#include <cstdint>

#include "platform/store/IRandom.h"

namespace sv {

namespace {

// Takes exactly four draws, lowest byte of each word first. Changing the count or the byte order
// changes the GUIDs that a fixed seed produces.
std::array<std::uint8_t, 16> RandomBytes(IRandom& random) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = random.NextUInt();
        for (std::size_t b = 0; b < 4; ++b) {
            bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
        }
    }
    // Only the top bits are replaced: 0xAB becomes 0x4B here, and 0xFF in byte 8 becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return bytes;
}

std::string ToHex(const std::array<std::uint8_t, 16>& bytes, bool hyphens) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Counted in bytes, so the hyphens land at text positions 8, 13, 18 and 23, the slots
        // IsHyphenated checks.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) {
            text += '-';
        }
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

std::string Guid::NewGuid(IRandom& random) {
    return ToHex(RandomBytes(random), true);
}

std::string Guid::NewCompactGuid(IRandom& random) {
    return ToHex(RandomBytes(random), false);
}

bool Guid::IsHyphenated(std::string_view text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphenSlot = i == 8 || i == 13 || i == 18 || i == 23;
        // Checks the form only; the version and variant digits may be anything.
        if (hyphenSlot ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace sv
