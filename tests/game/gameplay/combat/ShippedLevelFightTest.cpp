#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {
namespace {

using ShippedLevelFightTest = CombatLevel;

// The first level as shipped: with soldiers in the stack the player steps into the charge
// area, presses the button it shows and his army wins the first section's fight.
TEST_F(ShippedLevelFightTest, TheFirstChargeOfTheFirstLevelIsWon) {
    for (int i = 0; i < 5; ++i) {
        AddStacked(BuildingType::SOLIDER_STACK);
    }
    // A tent would have announced its soldier.
    Get<GameplaySignals>()->OnSpawnerBuildingUnitSpawned.Dispatch(
        AddStacked(BuildingType::SOLIDER_STACK));
    RunFor(1.5f);
    const auto area = Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::CHARGE_AREA);
    ASSERT_TRUE(area && area->gameObjectRef);
    auto* soldier = Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer());
    soldier->transform()->SetPosition(area->gameObjectRef->transform()->position());
    const auto shown = [this] {
        return std::count(openedScreens.begin(), openedScreens.end(),
                          std::string("Game/ChargeButton")) == 1;
    };
    ASSERT_TRUE(RunUntil(shown, 1.0f)) << "the charge button";

    bool won = false;
    Get<GameplaySignals>()->OnCombatDone.AddListener([&won](bool hasWon) { won = hasWon; });
    Get<GameplaySignals>()->StartCombat.Dispatch();  // the button's press
    ASSERT_TRUE(RunUntil([&won] { return won; }, 90.0f));
    EXPECT_TRUE(LevelData().allEnemyUnitsAreDead());
    EXPECT_EQ(Status(), GameStatus::ON_IDLE);
}

}  // namespace
}  // namespace sv::test
