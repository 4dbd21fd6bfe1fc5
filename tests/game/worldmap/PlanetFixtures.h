#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/worldmap/SerializedWorldMap.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv::testing {

// Bytes from a spaced hex text ("06 | 0300 ..."); separators are ignored.
std::vector<std::uint8_t> HexBytes(const std::string& hex);

// One area on three unit-axis vertices: the smallest record with every member present.
SerializedWorldMap OneAreaRecord();
// Its uncompressed payload, 83 bytes.
std::vector<std::uint8_t> OneAreaPayload();

std::vector<std::uint8_t> ReadFixture(const std::string& name);

// A small planet built by hand: an icosphere cut into a north cap (area 0) and a south cap
// (area `southIndex`) with water between, each with a skirt of walls hanging 0.1 below its
// coast, and every vertex scaled by up to +-`relief` for uneven ground.
struct CapPlanet {
    MultimeshIcoSphere sphere;
    // Faces per area (ascending Index) before the walls were added.
    std::vector<std::vector<Face>> surfaces;
};
CapPlanet MakeCapPlanet(int iterations, std::uint16_t southIndex = 1, float relief = 0.0f);

}  // namespace sv::testing
