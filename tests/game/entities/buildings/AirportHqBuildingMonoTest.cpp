/*
 * Binds airport records to a pooled airport building and checks that its visuals follow them: the
 * wrecked or repaired plane, the repair countdown, the bombs in stock and the slot being filled.
 * Binding writes the starting values of a level into the record once, guarded by a flag in the
 * record. After that the building reads the record again each frame, so tests change the record
 * and step the engine. The last test follows the bombs' flight to the plane.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "platform/engine/effects/TextLabel.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "tests/game/entities/buildings/StrikeBuildingTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// The airport's row of the shipped design data: no bombs on the empty lot, then 3, 4 and 5.
const std::vector<std::int32_t> kShippedBombsPerLevel = {0, 3, 4, 5};

class AirportHqBuildingMonoTest : public StrikeBuildingTest {
protected:
    AirportHqBuildingMono& Airport() {
        AirportHqBuildingMono* airport = Take<AirportHqBuildingMono>(PoolKey::HQ_Airport_1);
        EXPECT_NE(airport, nullptr);
        return *airport;
    }
    // The level is the index into the bombs table, so level 2 allows 4 bombs and level 3 allows 5.
    // The repair takes 90 s and each new bomb 10 s.
    std::shared_ptr<AirportHqBuildingVo> Vo(int level, int bombs = 0) {
        auto vo = Record<AirportHqBuildingVo>(level);
        vo->maxBombsPerLevel = kShippedBombsPerLevel;
        vo->bombCount = bombs;
        vo->planeRepairTime = 90.0f;
        vo->bombSpawnTimePerItem = 10.0f;
        return vo;
    }
    static float Filling(const AirportHqBuildingMono& airport, int slot) {
        return airport.bombProgressRenderers[static_cast<std::size_t>(slot)]->material()->GetFloat("_Filling");
    }
};

TEST_F(AirportHqBuildingMonoTest, EveryLevelStartsWithThePlaneWreckedAndItsRepairTimerRunning) {
    AirportHqBuildingMono& airport = Airport();
    const auto vo = Vo(1);
    Bind(airport, vo);
    EXPECT_TRUE(vo->hasSetLevelInitialValues);
    EXPECT_TRUE(vo->isPlaneDestroyed);
    // The countdown starts from the record's full repair time, 90 s, which the label shows as
    // 01:30.
    EXPECT_FLOAT_EQ(vo->planeRemainingTimeToRepair, 90.0f);
    EXPECT_FALSE(airport.aircraftFullRoot->activeSelf());
    EXPECT_TRUE(airport.aircraftDamagedRoot->activeSelf());
    EXPECT_TRUE(airport.repairTimerRoot->activeSelf());
    EXPECT_EQ(airport.repairTimerLeft->text, "01:30");
    // The label drops the fraction: 61.9 s reads 01:01, where rounding would give 01:02. It
    // changes only after a step, because the text is refreshed by the frame update.
    vo->planeRemainingTimeToRepair = 61.9f;
    Engine::Step(0.02f);
    EXPECT_EQ(airport.repairTimerLeft->text, "01:01");

    // Within the level the values stand: a repaired plane stays repaired.
    vo->isPlaneDestroyed = false;
    // Binding the same record again at the same level must not wreck the plane anew; the flag set
    // by the first Bind prevents it.
    Bind(airport, vo);
    EXPECT_TRUE(airport.aircraftFullRoot->activeSelf());
    EXPECT_FALSE(airport.repairTimerRoot->activeSelf());
}

TEST_F(AirportHqBuildingMonoTest, BombsSlotsAndFillingFollowTheRecord) {
    AirportHqBuildingMono& airport = Airport();
    // As many bombs and slots as the highest level of the data holds.
    ASSERT_EQ(airport.bombVisuals.size(), 5u);
    ASSERT_EQ(airport.bombProgressRenderers.size(), 5u);
    const auto vo = Vo(2, 1);
    // With the flag already set, Bind leaves out the start-of-level values and shows the record as
    // the test filled it.
    vo->hasSetLevelInitialValues = true;
    vo->bombNextSpawnRemainingTime = 2.5f;
    Bind(airport, vo);
    EXPECT_TRUE(airport.bombVisuals[0]->activeSelf());
    EXPECT_FALSE(airport.bombVisuals[1]->activeSelf());
    // Slot 1 is filling; level 2 offers four slots of five.
    EXPECT_TRUE(airport.bombProgressRenderers[1]->gameObject()->activeSelf());
    EXPECT_FALSE(airport.bombProgressRenderers[0]->gameObject()->activeSelf());
    // Two switches are in play: the slot's parent shows whether the level offers the slot at all,
    // and the renderer's own object shows whether it is filling. Index 3 is the fourth and last
    // slot of level 2.
    EXPECT_TRUE(airport.bombProgressRenderers[3]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(airport.bombProgressRenderers[4]->transform()->parent()->gameObject()->activeSelf());
    // The filling is the share of time already spent: 2.5 s of 10 s remain, so 1 - 2.5 / 10 =
    // 0.75.
    EXPECT_FLOAT_EQ(Filling(airport, 1), 0.75f);
    // A slot that fills in no time reads full, not a division by zero.
    vo->bombSpawnTimePerItem = 0.0f;
    Engine::Step(0.02f);
    EXPECT_FLOAT_EQ(Filling(airport, 1), 1.0f);
}

TEST_F(AirportHqBuildingMonoTest, LoadingTwoOfFiveBombsFliesThreeAndTakesOneSecond) {
    AirportHqBuildingMono& airport = Airport();
    const auto vo = Vo(3, 2);
    vo->hasSetLevelInitialValues = true;
    Bind(airport, vo);
    std::vector<Vector3> homes;
    for (const auto& bomb : airport.bombVisuals) {
        homes.push_back(bomb->transform()->position());
    }
    // The call returns the length of the animation in seconds, so a caller can wait for the bombs
    // to arrive.
    EXPECT_FLOAT_EQ(airport.PlayBombLoadAnimation(), 1.0f);
    for (const auto& slot : airport.bombProgressRenderers) {
        EXPECT_FALSE(slot->gameObject()->activeSelf());
    }
    EXPECT_FLOAT_EQ(Filling(airport, 0), 0.0f);
    const Vector3 plane = airport.planeSpawnPos();
    // The flags latch, because a bomb is near the plane only for a moment: by the end of the
    // second it is hidden and back at its home position.
    bool reachedPlane[5] = {};
    // 50 frames of 0.02 s cover exactly the 1 s that the call returned.
    for (int frame = 0; frame < 50; ++frame) {
        Engine::Step(0.02f);
        for (std::size_t i = 0; i < 5; ++i) {
            const Transform* t = airport.bombVisuals[i]->transform();
            reachedPlane[i] = reachedPlane[i] || Vector3::Distance(t->position(), plane) < 0.5f;
        }
    }
    EXPECT_TRUE(reachedPlane[0]);
    EXPECT_TRUE(reachedPlane[1]);
    EXPECT_TRUE(reachedPlane[2]);
    EXPECT_FALSE(reachedPlane[3]);
    EXPECT_FALSE(reachedPlane[4]);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(airport.bombVisuals[i]->activeSelf()) << i;
        // The used bombs are put back where they started while hidden, so the same objects can be
        // shown in their slots again.
        test::ExpectNear(airport.bombVisuals[i]->transform()->position(), homes[i]);
    }
    test::ExpectNear(airport.planeTransform()->localScale(), Vector3::one(), 0.01f);
}

}  // namespace
}  // namespace sv
