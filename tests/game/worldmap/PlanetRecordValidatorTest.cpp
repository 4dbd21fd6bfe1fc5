/*
 * Checks that PlanetRecordValidator::Validate accepts sound or partly filled records and rejects
 * broken ones with a PlanetFileError whose text names the fault. TwoAreaRecord supplies a record
 * that keeps the rules, and each BrokenRecord case changes one member of a fresh copy of it. The
 * parameterised test then looks for the case's message as a substring of the error. A change to
 * TwoAreaRecord therefore shifts the counts quoted in the expected messages.
 */
#include "game/worldmap/PlanetRecordValidator.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/worldmap/PlanetFileError.h"
#include "tests/game/worldmap/PlanetFixtures.h"

namespace sv {
namespace {

// Two areas of one face each on four vertices; every rule holds.
SerializedWorldMap TwoAreaRecord() {
    SerializedWorldMap record;
    record.vertices = std::vector<Vector3>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}};
    record.triangles = std::vector<std::uint16_t>{0, 1, 2, 3, 2, 1};
    // Counts are in triangle indices, not faces, so 3 means one face, and 3 + 3 matches the six
    // entries of triangles.
    record.triangleAreas = std::vector<std::int32_t>{3, 3};
    record.edgeVertices = std::vector<std::uint16_t>{0, 1, 2, 3};
    // The first three coast entries belong to area 0 and the last one to area 1; 3 + 1 must equal
    // the size of edgeVertices.
    record.edgeVertexAreas = std::vector<std::int32_t>{3, 1};
    record.areaColors = std::vector<std::uint16_t>{1, 2};
    return record;
}

// The name becomes part of the GoogleTest name, so it has to be unique and made of letters, digits
// or underscores.
struct BrokenRecord {
    const char* name;
    std::function<void(SerializedWorldMap&)> breakIt;
    const char* message;
};

class PlanetRecordValidatorTest : public ::testing::TestWithParam<BrokenRecord> {};

// Members that are absent are allowed, down to a record with none at all. That differs from a
// triangleAreas that is present but empty, which the NoAreas case expects to be refused.
TEST(PlanetRecordValidatorSoundTest, AcceptsSoundAndShortRecords) {
    EXPECT_NO_THROW(PlanetRecordValidator::Validate(TwoAreaRecord()));
    EXPECT_NO_THROW(PlanetRecordValidator::Validate(testing::OneAreaRecord()));
    EXPECT_NO_THROW(PlanetRecordValidator::Validate(SerializedWorldMap{}));
    // The area-count reader's record: vertices, triangles and triangleAreas only.
    SerializedWorldMap shortRecord = TwoAreaRecord();
    shortRecord.edgeVertices.reset();
    shortRecord.edgeVertexAreas.reset();
    shortRecord.areaColors.reset();
    EXPECT_NO_THROW(PlanetRecordValidator::Validate(shortRecord));
}

TEST_P(PlanetRecordValidatorTest, RejectsWithAnErrorNamingTheFault) {
    SerializedWorldMap record = TwoAreaRecord();
    GetParam().breakIt(record);
    try {
        PlanetRecordValidator::Validate(record);
        // FAIL returns from the test instead of throwing, so the catch below sees only what
        // Validate throws. An exception of another type escapes the catch and fails the test too.
        FAIL() << "accepted " << GetParam().name;
    } catch (const PlanetFileError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

// Several cases keep the sums right so that only the intended rule can catch them: areas {4, 2}
// and {6, 0} still add up to 6, and coast counts {5, -1} still add up to 4.
INSTANTIATE_TEST_SUITE_P(
    Rules, PlanetRecordValidatorTest,
    ::testing::Values(
        BrokenRecord{"TriangleIndexAtVertexCount", [](auto& r) { (*r.triangles)[4] = 4; },
                     "triangles index 4 is not below the vertex count 4"},
        BrokenRecord{"TrianglesWithoutVertices", [](auto& r) { r.vertices.reset(); },
                     "not below the vertex count 0"},
        BrokenRecord{"CoastIndexPastVertices", [](auto& r) { (*r.edgeVertices)[0] = 65535; },
                     "edgeVertices index 65535"},
        BrokenRecord{"VertexOnTooManyFaces",
                     [](auto& r) {
                         // Vertex 0 starts on one face, so 64 more copies put it on 65, one past
                         // the limit. The area counts still sum to 6, which does not run past the
                         // longer triangle list.
                         for (std::size_t i = 0; i < PlanetRecordValidator::kMaxFacesPerVertex;
                              ++i) {
                             r.triangles->insert(r.triangles->end(), {0, 1, 2});
                         }
                     },
                     "is shared by more than 64 faces"},
        BrokenRecord{"NegativeArea",
                     [](auto& r) {
                         *r.triangleAreas = {6, -3};
                     },
                     "area 1 is negative"},
        BrokenRecord{"AreaNotWholeFaces",
                     [](auto& r) {
                         *r.triangleAreas = {4, 2};
                     },
                     "not a multiple of 3"},
        BrokenRecord{"AreasPastTriangles",
                     [](auto& r) {
                         *r.triangleAreas = {3, 6};
                     },
                     "sum 9 runs past the 6 triangles"},
        BrokenRecord{"AreasWithoutTriangles", [](auto& r) { r.triangles.reset(); },
                     "runs past the 0 triangles"},
        BrokenRecord{"AreaWithoutFaces",
                     [](auto& r) {
                         *r.triangleAreas = {6, 0};
                     },
                     "without faces"},
        BrokenRecord{"NoAreas", [](auto& r) { r.triangleAreas->clear(); }, "has no areas"},
        BrokenRecord{"CoastCountsShort",
                     [](auto& r) {
                         *r.edgeVertexAreas = {3, 0};
                     },
                     "edgeVertexAreas sum 3 differs from the 4"},
        BrokenRecord{"CoastCountsLong",
                     [](auto& r) {
                         *r.edgeVertexAreas = {3, 2};
                     },
                     "sum 5 differs"},
        BrokenRecord{"NegativeCoastCount",
                     [](auto& r) {
                         *r.edgeVertexAreas = {5, -1};
                     },
                     "-1 is negative"},
        BrokenRecord{"CoastCountsWithoutCoast", [](auto& r) { r.edgeVertices.reset(); },
                     "differs from the 0"},
        BrokenRecord{"ColoursShort", [](auto& r) { r.areaColors->pop_back(); },
                     "areaColors holds 1 colours for 2 areas"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sv
