#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/worldmap/SerializedWorldMap.h"

namespace sv::testing {

// Bytes from a spaced hex text ("06 | 0300 ..."); separators are ignored.
std::vector<std::uint8_t> HexBytes(const std::string& hex);

// One area on three unit-axis vertices: the smallest record with every member present.
SerializedWorldMap OneAreaRecord();
// Its uncompressed payload, 83 bytes.
std::vector<std::uint8_t> OneAreaPayload();

std::vector<std::uint8_t> ReadFixture(const std::string& name);

}  // namespace sv::testing
