/*
 * Draws flags and progress lines on shipped planets and on small made-up ones, and checks where
 * the flags land, how they are ordered and which lines join them. DrawFlags returns the flags in
 * visiting order, while the lines of the latest drawing are read from the spawner itself. The
 * fixture gives the spawner its templates, and the tests tell clones apart by the names these pass
 * on. Made-up planets keep the expected counts small enough to work out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/ui/worldmap/FlagSpawner.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/Random.h"

namespace sv {
namespace {

RuntimePlanetData ShippedPlanet(int number) {
    const auto record = SerializedWorldMap::LoadFromFile(std::string(STORMVALE_ASSETS_DIR) +
                                                         "/Planets/Planet" +
                                                         std::to_string(number) + ".bytes");
    return SerializedWorldMap::ToRuntimeData(*record);
}

// Faces in a row along the equator, each joined to the next; the two end faces touch the
// coast. A second row far from the first is an island the first cannot reach.
RuntimePlanetData Rows(int length, int rows = 1) {
    // Everything goes into one area, so the rows are islands of the same area and not areas of
    // their own.
    RuntimePlanetData planet;
    planet.areas.emplace_back();
    RuntimePlanetAreaData& area = planet.areas.back();
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < length; ++i) {
            // Neighbours lie 0.05 radians apart on the unit sphere, about 0.05 in distance, and a
            // second row starts 2 radians further round.
            const float angle = 0.05f * static_cast<float>(i) + 2.0f * static_cast<float>(row);
            const Vector3 centre{std::sin(angle), 0.0f, -std::cos(angle)};
            // Each face gets three vertices of its own, so the neighbour lists alone say which
            // faces are joined.
            const auto first = static_cast<std::uint16_t>(planet.vertices.size());
            planet.vertices.push_back(centre + Vector3{-0.01f, -0.01f, 0.0f});
            planet.vertices.push_back(centre + Vector3{0.01f, -0.01f, 0.0f});
            planet.vertices.push_back(centre + Vector3{0.0f, 0.01f, 0.0f});
            FaceAndMetadata face;
            // The index counts through the whole area, not the row: in Rows(6, 2) the second row
            // starts at 6. The i checks below keep a row's ends from naming a face of the other
            // row.
            face.index = static_cast<std::uint16_t>(area.surfaceFaces.size());
            face.face = Face(first, first + 1, first + 2);
            face.middlePoint = centre;
            // Inner faces are all given 1, however far in they lie; the tests here only tell zero
            // from non-zero.
            face.distanceToEdge = i == 0 || i == length - 1 ? 0 : 1;
            if (i > 0) face.neighbours.push_back(face.index - 1);
            if (i + 1 < length) face.neighbours.push_back(face.index + 1);
            area.surfaceFaces.push_back(face);
        }
    }
    return planet;
}

class FlagSpawnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("Spawner");
        spawner = root->AddComponent<FlagSpawner>();
        spawner->flagParent = GameObject::Create("FlagParent")->transform();
        spawner->flagPlayer = GameObject::Create("FlagPlayer");
        spawner->flagEnemy = GameObject::Create("FlagEnemy");
        spawner->flagPlayer->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        GameObject* complete = GameObject::Create("CompleteLine");
        complete->AddComponent<LineRenderer>();
        GameObject* incomplete = GameObject::Create("IncompleteLine");
        incomplete->AddComponent<LineRenderer>();
        // These names matter: a clone's name starts with its template's, and LineKinds sorts the
        // lines by that.
        spawner->completeProgressLinePrefab = complete;
        spawner->incompleteProgressLinePrefab = incomplete;
        spawner->impactIterations = 3;
        spawner->clampIterationMagnitude = 0.05f;
    }
    void TearDown() override { Engine::Reset(); }

    // Reduces a drawing to its face indices in visiting order, which can be compared between
    // drawings that have different game objects.
    static std::vector<std::uint16_t> Faces(const std::vector<FlagData>& flags) {
        std::vector<std::uint16_t> faces;
        for (const FlagData& flag : flags) {
            faces.push_back(flag.FlagFace.index);
        }
        return faces;
    }
    std::vector<std::string> LineKinds() const {
        std::vector<std::string> kinds;
        for (const Ref<LineRenderer>& line : spawner->lines()) {
            // "IncompleteLine" does not start with "Complete", so the prefix is enough to tell the
            // two apart.
            kinds.push_back(line->gameObject()->name().starts_with("Complete") ? "complete"
                                                                                : "incomplete");
        }
        return kinds;
    }

    FlagSpawner* spawner = nullptr;
};

TEST_F(FlagSpawnerTest, EveryShippedAreaGivesTheSameFlagsOffTheCoastOnEveryDrawing) {
    for (int number = 1; number <= 3; ++number) {
        const RuntimePlanetData planet = ShippedPlanet(number);
        // The copy has the same content at another address, so equal flags must come from the data
        // and not from a remembered result for the first object.
        const RuntimePlanetData copy = planet;
        for (std::size_t area = 0; area < planet.areas.size(); ++area) {
            const auto a = static_cast<std::int32_t>(area);
            const auto first = Faces(spawner->DrawFlags(planet, a, 953177, 5, 0, 0.0f, true));
            // Another planet object of the same file is worked out afresh.
            const auto again = Faces(spawner->DrawFlags(copy, a, 953177, 5, 0, 0.0f, false));
            ASSERT_EQ(first.size(), 5u) << "planet " << number << " area " << area;
            EXPECT_EQ(first, again) << "planet " << number << " area " << area;
            for (const std::uint16_t face : first) {
                // A distance of zero marks a face on the coast, where no flag may stand.
                EXPECT_NE(planet.areas[area].surfaceFaces[face].distanceToEdge, 0)
                    << "planet " << number << " area " << area << " face " << face << " of "
                    << planet.areas[area].surfaceFaces.size();
            }
            // The first drawing asked for lines and the second did not, so this also shows that a
            // new drawing removes the old lines.
            EXPECT_EQ(spawner->lines().size(), 0u) << "the drawing without lines has none";
        }
    }
}

TEST_F(FlagSpawnerTest, WithoutBalancingTheFlagsSitOnTheDrawnFacesCentres) {
    const RuntimePlanetData planet = ShippedPlanet(1);
    const RuntimePlanetAreaData& area = planet.areas[3];
    Pcg32Random random;
    random.InitState(12);
    // With no balancing steps the positions stay on the drawn faces' centres, so snapping must
    // return these very faces and the vectors can be compared exactly.
    spawner->impactIterations = 0;
    const std::vector<Vector3> positions = spawner->PositionFlags(planet, area, 4, random);
    const std::vector<FaceAndMetadata> faces = FlagSpawner::SnapToClosestFace(area, positions);
    ASSERT_EQ(faces.size(), 4u);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i].middlePoint, positions[i]);
    }
}

TEST_F(FlagSpawnerTest, LinesShowTheCurrentFlagAndTheProgressOfItsSegment) {
    const RuntimePlanetData planet = Rows(40);
    // Flag 0 current, no progress: every line ahead; only flag 0 is the player's.
    auto flags = spawner->DrawFlags(planet, 0, 5, 3, 0, 0.0f, true);
    ASSERT_EQ(flags.size(), 3u);
    EXPECT_EQ(LineKinds(), (std::vector<std::string>{"incomplete", "incomplete"}));
    EXPECT_EQ(flags[0].FlagGo->name(), "FlagPlayer(Clone)");
    EXPECT_EQ(flags[1].FlagGo->name(), "FlagEnemy(Clone)");
    EXPECT_EQ(flags[0].FlagGo->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // Along a row the order runs end to end.
    const auto f0 = flags[0].FlagFace.index, f1 = flags[1].FlagFace.index,
               f2 = flags[2].FlagFace.index;
    // Both directions along the row are accepted, as they cost the same; only a flag out of
    // sequence fails.
    EXPECT_TRUE((f0 < f1 && f1 < f2) || (f0 > f1 && f1 > f2)) << f0 << " " << f1 << " " << f2;

    // Flag 1 is current and half of the way to flag 2 is done. The first segment gives one
    // complete line and the second is split in two, hence three lines for two segments.
    flags = spawner->DrawFlags(planet, 0, 5, 3, 1, 0.5f, true);
    ASSERT_EQ(LineKinds(),
              (std::vector<std::string>{"complete", "complete", "incomplete"}));
    EXPECT_EQ(flags[1].FlagGo->name(), "FlagPlayer(Clone)");
    EXPECT_EQ(flags[2].FlagGo->name(), "FlagEnemy(Clone)");
    const auto length = [](const std::vector<Vector3>& points) {
        float total = 0.0f;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            total += Vector3::Distance(points[i], points[i + 1]);
        }
        return total;
    };
    const auto& done = spawner->lines()[1]->positions();
    const auto& ahead = spawner->lines()[2]->positions();
    EXPECT_EQ(done.back(), ahead.front()) << "the halves share the split point";
    // The split is made by length along the line, so at 0.5 both halves measure the same whatever
    // number of points each has.
    EXPECT_NEAR(length(done), length(ahead), 1e-4f);
}

TEST_F(FlagSpawnerTest, AShortPathGrowsToSeventeenPointsAndAFullyTrimmedLineKeepsItsPaddedEnds) {
    const std::vector<Vector3> two{{0.0f, 0.0f, -1.0f}, {0.16f, 0.0f, -1.0f}};
    // Putting a point between each pair turns n points into 2n - 1: 2, 3, 5, 9, 17. Nine is still
    // under the 10 asked for, so 17 is the first count that suffices.
    EXPECT_EQ(FlagSpawner::IncreaseLineResolution(two, 10).size(), 17u);

    // Flags 0.05 apart lose every point to the 0.1 padding.
    const Vector3 from{0.0f, 0.0f, -1.0f};
    const Vector3 to{0.05f, 0.0f, -1.0f};
    // The path is passed from the far end back to the near one, yet the line's front belongs to
    // the first flag.
    const std::vector<Vector3> line = spawner->ShapeLine({to, from}, from, to);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(Vector3::Distance(line.front(), from), 0.1f, 1e-5f);
    EXPECT_NEAR(Vector3::Distance(line.back(), to), 0.1f, 1e-5f);
}

TEST_F(FlagSpawnerTest, TooFewFacesOffTheCoastGiveAFlagOnEachInsteadOfSearchingForEver) {
    // Faces 0 and 3 touch the coast, which leaves faces 1 and 2 for the five flags asked for.
    // Callers must therefore go by the size of the result and not by the count they passed.
    const RuntimePlanetData planet = Rows(4);  // two faces off the coast
    const auto flags = spawner->DrawFlags(planet, 0, 1, 5, 0, 0.0f, true);
    EXPECT_EQ(flags.size(), 2u);
}

TEST_F(FlagSpawnerTest, IslandsAreOrderedButNotJoinedAndOneFlagIsDrawn) {
    // Each row of six has four faces off the coast, so eight flags fill them all.
    const RuntimePlanetData planet = Rows(6, 2);  // two rows the surface does not join
    spawner->impactIterations = 0;
    const auto flags = spawner->DrawFlags(planet, 0, 3, 8, 0, 0.0f, true);
    ASSERT_EQ(flags.size(), 8u);
    // Only neighbours on one row are joined: 3 + 3 lines, none across.
    EXPECT_EQ(spawner->lines().size(), 6u);

    // A single flag has no segment, and the six lines of the drawing before must be gone as well.
    const auto one = spawner->DrawFlags(Rows(10), 0, 3, 1, 0, 0.0f, true);
    EXPECT_EQ(one.size(), 1u);
    EXPECT_TRUE(spawner->lines().empty());
    // The planet has one area, so index 1 is already past the end.
    EXPECT_THROW(spawner->DrawFlags(planet, 1, 3, 2, 0, 0.0f, true), std::out_of_range);
}

TEST_F(FlagSpawnerTest, ADrawingLeavesTheSharedRandomStreamWhereItWas) {
    const RuntimePlanetData planet = ShippedPlanet(1);
    Random::SetSource(std::make_shared<Pcg32Random>(42));
    // A twin with the same seed gives the six numbers the shared stream would yield with no
    // drawing in between: two are taken before the drawings and four after.
    Pcg32Random alone(42);
    std::vector<std::int32_t> expected;
    for (int i = 0; i < 6; ++i) {
        expected.push_back(alone.Range(0, 1000000));
    }
    std::vector<std::int32_t> drawn{Random::Range(0, 1000000), Random::Range(0, 1000000)};
    spawner->DrawFlags(planet, 2, 953177, 4, 0, 0.0f, true);
    // Forgetting the drawings makes the second call work the flags out again, so the check covers
    // two full computations.
    spawner->ForgetDrawings();
    spawner->DrawFlags(planet, 2, 953177, 4, 0, 0.0f, true);
    for (int i = 0; i < 4; ++i) {
        drawn.push_back(Random::Range(0, 1000000));
    }
    EXPECT_EQ(drawn, expected) << "the chest rolls after a lobby visit stay the stream's own";
    // Takes the seeded source out again so that later tests do not draw from it.
    Random::SetSource(nullptr);
}

}  // namespace
}  // namespace sv
