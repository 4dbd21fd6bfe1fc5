// Raw bytes as a planet file: the reader must either give a record or throw PlanetFileError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/SerializedWorldMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)sv::SerializedWorldMap::Deserialize(std::span<const std::uint8_t>(data, size));
    } catch (const sv::PlanetFileError&) {
    }
    return 0;
}
