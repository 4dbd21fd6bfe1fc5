#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/ui/UIDriver.h"
#include "tests/game/gameplay/level/SectionLevel.h"

namespace sv::test {
namespace {

class ShippedLevelFightTest : public SectionLevel {
protected:
    // The army at the charge, its button on screen.
    void ReadyToCharge() {
        ASSERT_TRUE(StandAtTheChargeWithAnArmy()) << "the charge button";
        ASSERT_TRUE(RunUntil([] { return OpenScreen("Game/ChargeButton") != nullptr; }, 1.0f));
    }
    bool RunUntilWon(float seconds = 90.0f) {
        bool won = false;
        const ListenerToken token =
            Get<GameplaySignals>()->OnCombatDone.AddListener([&won](bool hasWon) { won = hasWon; });
        const bool done = RunUntil([&won] { return won; }, seconds);
        Get<GameplaySignals>()->OnCombatDone.RemoveListener(token);
        return done;
    }
};

// The first level as shipped: with soldiers in the stack the player steps into the charge
// area, presses the button it shows and his army wins the first section's fight.
TEST_F(ShippedLevelFightTest, TheFirstChargeOfTheFirstLevelIsWon) {
    ReadyToCharge();
    Get<GameplaySignals>()->StartCombat.Dispatch();  // the button's press
    ASSERT_TRUE(RunUntilWon());
    EXPECT_TRUE(LevelData().allEnemyUnitsAreDead());
    EXPECT_EQ(Status(), GameStatus::ON_IDLE);
}

// The button closes inside its own tap; a second tap in that frame finds nothing to press.
TEST_F(ShippedLevelFightTest, TheChargeButtonTakesOneTapAndCloses) {
    ReadyToCharge();
    GameObject* screen = OpenScreen("Game/ChargeButton");
    Transform* button = screen->transform()->Find("ChargeButton");
    ASSERT_NE(button, nullptr);
    int starts = 0;
    const ListenerToken token = Get<GameplaySignals>()->StartCombat.AddListener([&starts] { ++starts; });
    UIDriver::Tap(*button->gameObject());
    UIDriver::Tap(*button->gameObject());
    Get<GameplaySignals>()->StartCombat.RemoveListener(token);
    EXPECT_EQ(starts, 1);
    Step();
    EXPECT_EQ(OpenScreen("Game/ChargeButton"), nullptr);
}

}  // namespace
}  // namespace sv::test
