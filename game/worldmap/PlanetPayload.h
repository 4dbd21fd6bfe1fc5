#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/worldmap/SerializedWorldMap.h"

namespace sv {

// The uncompressed planet payload: a member-count byte, then each member as a little-endian
// signed 32-bit count (-1 = absent) and its entries. Kept apart from the Brotli stream so the
// byte layout can be tested and fuzzed on its own.
class PlanetPayload {
public:
    static constexpr std::uint8_t kMemberCount = 6;
    static constexpr std::uint8_t kAbsentRecord = 255;
    static constexpr std::int32_t kAbsentMember = -1;

    static std::vector<std::uint8_t> Encode(const std::optional<SerializedWorldMap>& record);

    // Reads the layout literally: a member count of 0 to 5 reads that many members from the
    // front and leaves the rest absent; bytes after the last member are ignored. Throws
    // PlanetFileError for a truncated payload, a member count above 6, a negative count
    // other than -1, or a count that runs past the end. Says nothing about what the
    // members mean; see PlanetRecordValidator.
    static std::optional<SerializedWorldMap> Decode(std::span<const std::uint8_t> payload);
};

}  // namespace sv
