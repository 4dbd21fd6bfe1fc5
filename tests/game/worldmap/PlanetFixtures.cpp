#include "tests/game/worldmap/PlanetFixtures.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sv::testing {

std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (const char c : hex) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

SerializedWorldMap OneAreaRecord() {
    SerializedWorldMap record;
    record.vertices = std::vector<Vector3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    record.triangles = std::vector<std::uint16_t>{0, 1, 2};
    record.triangleAreas = std::vector<std::int32_t>{3};
    record.edgeVertices = std::vector<std::uint16_t>{0, 1, 2};
    record.edgeVertexAreas = std::vector<std::int32_t>{3};
    record.areaColors = std::vector<std::uint16_t>{1};
    return record;
}

std::vector<std::uint8_t> OneAreaPayload() {
    return HexBytes(
        "06 | 03000000 0000803F 00000000 00000000 00000000 0000803F 00000000 00000000 00000000 "
        "0000803F | 03000000 0000 0100 0200 | 01000000 03000000 | 03000000 0000 0100 0200 | "
        "01000000 03000000 | 01000000 0100");
}

std::vector<std::uint8_t> ReadFixture(const std::string& name) {
    std::ifstream in("fixtures/" + name, std::ios::binary);
    if (!in) {
        throw std::runtime_error("missing test fixture " + name);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace sv::testing
