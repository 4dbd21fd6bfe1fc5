/*
 * Boots the game headless from a save, taps through the lobby's arrival windows and presses play
 * until a level is initialized. Spies in the base class fill `steps` with the screens requested,
 * while scene and screen lookups show what is open at each stage. Each tap needs the screen the
 * one before it led to, so the order is fixed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/app/ApplicationRoot.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// The shipped scenes and services: only the recorders are the test's.
class LobbyFlowTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ApplicationRoot::RegisterScenes();
    }
};

TEST_F(LobbyFlowTest, ASaveWithTwoFinishedLevelsBootsIntoTheLobbyAndPlayReachesTheBattlefield) {
    // With recordServices false the bound chest and currency services stay in place; the spies on
    // the screen signals are attached either way.
    BootLobby(2, /*recordServices=*/false);
    EXPECT_TRUE(IsLoaded("WorldMap") && IsLoaded("Studio") && IsLoaded("Lobby"));
    EXPECT_NE(ScreenObject(LobbyScreens::Footer), nullptr);
    for (const char* key : {"open Lobby/Footer", "open Lobby/Campaign", "open Lobby/Settings",
                            "open Lobby/TimedChestLayout", "open Lobby/OffersContainer"}) {
        EXPECT_NE(std::find(steps.begin(), steps.end(), key), steps.end()) << key;
    }

    RunFor(1.5f);
    ASSERT_NE(ScreenObject(LobbyScreens::CharacterUnlocked), nullptr) << "the arrival reached it";
    Tap(LobbyScreens::CharacterUnlocked, "Panel/ClaimButton");
    RunFor(0.5f);
    // The claimed chest opens on its own screen; the lobby goes on once the player closes it.
    ASSERT_NE(ScreenObject(UniversalScreens::ChestOpen), nullptr);
    Tap(UniversalScreens::ChestOpen, "ActionButton");
    RunFor(6.0f);
    Tap(UniversalScreens::ChestOpen, "NoThanksButton");
    RunFor(0.5f);
    EXPECT_EQ(ScreenObject(UniversalScreens::ChestOpen), nullptr);
    EXPECT_EQ(ScreenView<FooterWindow>(LobbyScreens::Footer)->currentSection(),
              SectionType::Equipment);
    EXPECT_EQ(ScreenObject(LobbyScreens::Campaign), nullptr);

    // The claim left the footer on Equipment with the campaign closed, so PlayButton can't be
    // found until this tab has brought the window back.
    TapTab("CAMPAIGN");
    Step(2);
    Tap(LobbyScreens::Campaign, "PlayButton");
    // The index stays negative until a level is initialized; the 600-frame cap turns a start that
    // never comes into a failure below instead of a hang.
    for (int frame = 0; frame < 600 && InitializeLevelCommand::lastOutcome().levelIndex < 0;
         ++frame) {
        Step();
    }
    EXPECT_EQ(InitializeLevelCommand::lastOutcome().levelIndex, 2);
    EXPECT_TRUE(IsLoaded("MainScene") && IsLoaded("LevelContext"));
    EXPECT_FALSE(IsLoaded("Lobby"));
    EXPECT_EQ(log->Count("Unobserved task failure"), 0u);
}

}  // namespace
}  // namespace sv::test
