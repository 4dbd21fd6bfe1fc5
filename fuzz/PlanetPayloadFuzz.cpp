// Raw bytes as an uncompressed planet payload, taken the whole way the lobby takes a planet:
// decode, validate, convert to run-time data and flood the coast distances. Anything but a
// PlanetFileError, a crash or a sanitizer report is a finding.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/PlanetPayload.h"
#include "game/worldmap/PlanetRecordValidator.h"
#include "game/worldmap/SerializedWorldMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto record = sv::PlanetPayload::Decode(std::span<const std::uint8_t>(data, size));
        if (!record) {
            return 0;
        }
        sv::PlanetRecordValidator::Validate(*record);
        sv::RuntimePlanetData planet = sv::SerializedWorldMap::ToRuntimeData(*record);
        for (sv::RuntimePlanetAreaData& area : planet.areas) {
            area.surfaceFaces =
                sv::SerializedWorldMap::FloodFillDistances(*record, std::move(area.surfaceFaces));
        }
    } catch (const sv::PlanetFileError&) {
    }
    return 0;
}
