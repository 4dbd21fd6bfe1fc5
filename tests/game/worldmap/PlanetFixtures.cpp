/*
 * Supplies the world map tests with known data: a minimal record, its encoded bytes, files read
 * from disk and a planet with two caps. OneAreaRecord and OneAreaPayload describe the same
 * content, so a change to one needs the same change to the other. MakeCapPlanet sorts faces by
 * height, scales the vertices, finds the coast loops and then hangs walls from them, and that
 * order matters because the later steps read what the earlier ones leave.
 */
#include "tests/game/worldmap/PlanetFixtures.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv::testing {

std::vector<std::uint8_t> HexBytes(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    std::string digits;
    for (const char c : hex) {
        // The cast is needed because isxdigit is undefined for negative char values.
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits += c;
        }
    }
    // Digits are paired after the separators are gone, so spacing does not matter. An odd last
    // digit is dropped: "06 3" gives the single byte 06.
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
    // Throwing keeps a missing file from passing as an empty one. The path is relative, so tests
    // depend on the working directory.
    if (!in) {
        throw std::runtime_error("missing test fixture " + name);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

// Walls under each coast loop, the way the skirt step hangs them (shared top vertices).
void AddSkirt(MultimeshIcoSphere& sphere, Submesh& area) {
    constexpr float kBottom = 0.9f;
    for (const EdgeLoop& loop : area.OuterBorderLoops) {
        // Fewer than three edges enclose no area; the check also keeps top.front() off an empty
        // list.
        if (loop.size() < 3) {
            continue;
        }
        std::vector<std::uint16_t> top;
        for (const EdgeOnLoop& entry : loop) {
            top.push_back(entry.Edge.A);
        }
        // Repeating the first vertex closes the ring, so a loop of n edges gets n wall pieces of
        // two triangles each.
        top.push_back(top.front());
        std::uint16_t previousBottom =
            WorldMapGenExtensions::AppendVertex(sphere.vertices, sphere.vertices[top[0]] * kBottom);
        for (std::size_t k = 1; k < top.size(); ++k) {
            const std::uint16_t bottom = WorldMapGenExtensions::AppendVertex(
                sphere.vertices, sphere.vertices[top[k]] * kBottom);
            area.Faces.push_back(Face(top[k - 1], top[k], previousBottom));
            area.Faces.push_back(Face(top[k], bottom, previousBottom));
            previousBottom = bottom;
        }
    }
}

}  // namespace

CapPlanet MakeCapPlanet(int iterations, std::uint16_t southIndex, float relief) {
    CapPlanet planet;
    MultimeshIcoSphere& sphere = planet.sphere;
    sphere.iterations = iterations;
    sphere.GenerateData();
    const std::vector<Face> all = sphere.subMeshes.front().second->Faces;
    auto north = std::make_shared<Submesh>();
    auto south = std::make_shared<Submesh>();
    north->Index = 0;
    south->Index = southIndex;
    for (const Face& face : all) {
        // Faces are sorted before the ground is roughened, so relief does not change which cap
        // they join. Those with a centre between -0.45 and 0.45 join neither and become the water.
        const float y = WorldMapGenExtensions::Center(face, sphere.vertices).y;
        if (y > 0.45f) {
            north->Faces.push_back(face);
        } else if (y < -0.45f) {
            south->Faces.push_back(face);
        }
    }
    // The fixed seed gives the same ground on every run. A relief of 0 scales by exactly 1, and a
    // negative one would reverse the distribution's bounds, which it does not allow.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> jitter(-relief, relief);
    for (Vector3& v : sphere.vertices) {
        v *= 1.0f + jitter(random);
    }
    SubmeshMap areas;
    areas.Set(0, north);
    // southIndex must not be 0, or both caps would share one key.
    areas.Set(southIndex, south);
    sphere.SetSubMeshes(std::move(areas));
    sphere.RecalculateEdgeLoops();
    for (const auto& area : sphere.SubMeshes()) {
        // Copied first, because AddSkirt appends the walls to the same Faces.
        planet.surfaces.push_back(area->Faces);
        AddSkirt(sphere, *area);
    }
    return planet;
}

}  // namespace sv::testing
