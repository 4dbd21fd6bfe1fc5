/*
 * Runs the air support command in a started level and checks the helicopter it adds: its place,
 * its combat settings and its mutual detection with the enemies. The player's position is read
 * first, as the reference for the spawn point, and the new unit is then looked up in the runtime
 * unit model.
 */
#include <gtest/gtest.h>

#include "framework/command/IMVCCommandBinder.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/buildings/SpawnAirSupportCommand.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

using AirSupportTest = StrikeLevel;

// The helicopter appears 12 units up above the player, fights on its own, and the enemies
// watch it.
TEST_F(AirSupportTest, AHelicopterJoinsAboveThePlayerAndFightsOnItsOwn) {
    ASSERT_TRUE(StartAt(0));
    const Vector3 player =
        Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer())->transform()->position();
    int spawned = 0;
    Get<GameplaySignals>()->OnAirSupportSpawned.AddListener([&spawned] { ++spawned; });
    Get<IMVCCommandBinder>()->RunCommand<SpawnAirSupportCommand>();
    // No engine step comes between the command and this check, so the spawn signal has to fire
    // while the command runs.
    ASSERT_EQ(spawned, 1);

    std::shared_ptr<UnitVo> helicopter;
    for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
        if (unit->unitType == UnitType::HELICOPTER && unit->team == 0) {
            helicopter = unit;
        }
    }
    ASSERT_TRUE(helicopter);
    auto* unit = Component<HelicopterUnit>(helicopter);
    ASSERT_NE(unit, nullptr);
    const Vector3 at = unit->transform()->position();
    EXPECT_FLOAT_EQ(at.x, player.x);
    EXPECT_FLOAT_EQ(at.z, player.z);
    // The height is compared with a fixed 12, not with the player's y plus 12; only x and z are
    // taken from the player.
    EXPECT_FLOAT_EQ(at.y, 12.0f);
    // An exact match on the whole flag value, so one flag more or less fails.
    EXPECT_EQ(Enum<AIFlags>::ToNumber(unit->aiFeatures.aiFlags), 92);
    EXPECT_TRUE(unit->aiFeatures.allowAutonomousCombat);
    EXPECT_TRUE(helicopter->canEngageNonThreatUnits);

    const auto enemies = Enemies();
    // Without this an empty list would skip the loop and the detection checks would pass untested.
    ASSERT_FALSE(enemies.empty());
    for (const auto& enemy : enemies) {
        auto* fighter = Component<CombatUnit>(enemy);
        ASSERT_NE(fighter, nullptr);
        EXPECT_TRUE(fighter->detectedEntities().Contains(Ref<BaseEntityMono>(unit)));
        EXPECT_TRUE(unit->detectedEntities().Contains(Ref<BaseEntityMono>(fighter)));
    }
}

}  // namespace
}  // namespace sv::test
