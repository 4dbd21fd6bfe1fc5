#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/Time.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

class ShippedLevelWonTest : public SectionLevel {
protected:
    BaseUnitMono& Soldier() { return *Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer()); }
    // The soldier steps onto the building's (or unit's) spot and stands there.
    void StandAt(const Transform& place) {
        Soldier().transform()->SetPosition(place.position());
        Step();
    }
    int ChargeButtons() const {
        return static_cast<int>(std::count(openedScreens.begin(), openedScreens.end(),
                                           std::string("Game/ChargeButton")));
    }
    // Five soldiers in the stack, the charge, and the fight won by the army's own shots.
    void WinTheSectionsFight() {
        for (int i = 0; i < 5; ++i) {
            Get<GameplaySignals>()->OnSpawnerBuildingUnitSpawned.Dispatch(
                AddStacked(BuildingType::SOLIDER_STACK));
        }
        RunFor(1.5f);
        const int shown = ChargeButtons();
        StandAt(*Building(BuildingType::CHARGE_AREA)->gameObjectRef->transform());
        ASSERT_TRUE(RunUntil([&] { return ChargeButtons() == shown + 1; }, 1.0f)) << "the charge button";
        bool won = false;
        const ListenerToken token =
            Get<GameplaySignals>()->OnCombatDone.AddListener([&won](bool hasWon) { won = hasWon; });
        Get<GameplaySignals>()->StartCombat.Dispatch();  // the button's press
        ASSERT_TRUE(RunUntil([&won] { return won; }, 90.0f)) << "the fight";
        Get<GameplaySignals>()->OnCombatDone.RemoveListener(token);
    }
    // The soldier stands at the section's flag until it falls.
    void CaptureTheFlag(Signal<>& fallen) {
        bool fell = false;
        const ListenerToken token = fallen.AddListener([&fell] { fell = true; });
        const auto flag = std::find_if(Get<IRuntimeUnitModel>()->AllUnits().begin(),
                                       Get<IRuntimeUnitModel>()->AllUnits().end(),
                                       [](const auto& unit) { return unit->poolKey == PoolKey::Flag_Enemy_1; });
        ASSERT_NE(flag, Get<IRuntimeUnitModel>()->AllUnits().end()) << "the section's flag";
        StandAt(*(*flag)->gameObjectRef->transform());
        ASSERT_TRUE(RunUntil([&fell] { return fell; }, 5.0f)) << "the flag falls";
        fallen.RemoveListener(token);
    }
};

// The first level as shipped, played through: the charge and fight of section A, its flag,
// the base's move, the charge and fight of section B, its flag, the level-completed window
// and its hand-over; the level ends in the next context with the campaign one level on.
TEST_F(ShippedLevelWonTest, TheFirstLevelIsWonSectionBySection) {
    int contextsDone = 0;
    Get<GameSignals>()->OnContextDone.AddListener([&contextsDone] { ++contextsDone; });

    WinTheSectionsFight();
    CaptureTheFlag(Get<LevelSignals>()->OnSectionComplete);
    EXPECT_EQ(SavedSection(), 1);
    const float moveStarted = Time::time();
    ASSERT_TRUE(RunUntilMoved());
    EXPECT_NEAR(Time::time() - moveStarted, 8.15f, 3 * kStep);

    WinTheSectionsFight();
    CaptureTheFlag(Get<GameplaySignals>()->OnLastEnemyFlagCaptured);
    ASSERT_TRUE(RunUntil([] { return OpenScreen("Game/LevelCompleted") != nullptr; }, 1.0f));
    // The window's hand-over once the player has made his choice there.
    Get<GameplaySignals>()->CalculateEnemyClusters.Dispatch();
    Get<LevelSignals>()->OnSectionComplete.Dispatch();
    Step(3);

    EXPECT_EQ(contextsDone, 1);
    EXPECT_EQ(store->Load<std::int32_t>(PlayerModel::kLoadLevelIndex, 0), 1);
    EXPECT_FALSE(store->Load(PlayerModel::kCurrentLevelHasSavedProgress, true));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sv::test
