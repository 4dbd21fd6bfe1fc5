/*
 * Checks which look the studio's character wears for a number of finished levels, and that the
 * character unlock screen stays away once claimed. The looks are read from the active states of
 * the view's roots; the claim is followed through the recorded steps, the store and a reboot.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/lobby/CharacterUnluckScreensWindow.h"
#include "game/ui/lobby/CharacterView.h"
#include "game/ui/lobby/StudioScene.h"
#include "game/ui/lobby/StudioWindow.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// The studio with seven looks.
class StudioWindowTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Seven looks have the indices 0 to 6, the bounds the tests below rely on.
        SceneManager::RegisterScene("Studio", StudioScene::Builder(7));
        LateWorldMap::late = false;
    }
    StudioWindow& studio() const {
        return *MVCContext::firstContext()->crossContextBinder()->GetInstance<Ref<StudioWindow>>();
    }
    // The index of the one look shown, or -1.
    static int ShownLook(const CharacterView& view) {
        // Visits all the roots instead of stopping at the first active one, so a second active
        // look fails the test.
        int shown = -1;
        for (std::size_t i = 0; i < view.visualRoots.size(); ++i) {
            if (view.visualRoots[i]->activeSelf()) {
                EXPECT_EQ(shown, -1) << "two looks shown";
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
};

TEST_F(StudioWindowTest, TheSoldiersLookFollowsTheFinishedLevelsUpToTheLastAndStandsIdle) {
    // This is the key that a claim stores, set before the boot so that the player counts as having
    // claimed already.
    store->Save(GlobalModel::kCharacterUnlock, true);
    BootLobby(10);
    const CharacterView& view = *studio().CharacterView;
    EXPECT_TRUE(view.gameObject()->activeSelf());
    // Ten finished levels go past the seven looks, so the last one, index 6, is worn.
    // SetCharacter(9) below ends at the same limit.
    EXPECT_EQ(ShownLook(view), 6);
    EXPECT_TRUE(view.animator->GetCurrentAnimatorStateInfo(0).IsName(StudioScene::kIdleState));

    view.gameObject()->GetComponent<CharacterView>()->SetCharacter(0);
    EXPECT_EQ(ShownLook(view), 0);
    view.gameObject()->GetComponent<CharacterView>()->SetCharacter(9);
    EXPECT_EQ(ShownLook(view), 6);
}

TEST_F(StudioWindowTest, AFreshPlayerWearsTheFirstLook) {
    Boot();
    SceneManager::LoadScene("Studio", LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(ShownLook(*studio().CharacterView), 0);
}

using CharacterUnluckScreensTest = LobbyTest;

TEST_F(CharacterUnluckScreensTest, TheClaimClosesTheLayerAndTheScreenNeverShowsAgain) {
    // The plain lobby fixture leaves late on, which would keep the planet's spawn pending.
    LateWorldMap::late = false;
    BootLobby(2);
    RunFor(1.5f);
    ASSERT_NE(ScreenObject(LobbyScreens::CharacterUnlocked), nullptr);
    ExpectScreenGolden(ScreenObject(LobbyScreens::CharacterUnlocked),
                       LobbyScreens::CharacterUnlocked);
    // Emptied so that the front entry is the first thing the tap causes.
    steps.clear();
    Tap(LobbyScreens::CharacterUnlocked, "Panel/ClaimButton");
    EXPECT_EQ(steps.front(), "clear 16");
    EXPECT_TRUE(store->Load(GlobalModel::kCharacterUnlock, false)) << "stored at once";
    Step(2);
    EXPECT_EQ(ScreenObject(LobbyScreens::CharacterUnlocked), nullptr);

    TapTab("ARMY");
    TapTab("CAMPAIGN");
    RunFor(2.0f);
    EXPECT_EQ(ScreenObject(LobbyScreens::CharacterUnlocked), nullptr) << "back on the campaign";

    // Only the store and preferences survive, and steps is cleared. Searching the steps also
    // catches a screen that opened and closed again within the two seconds.
    RebootLobby(3);
    RunFor(2.0f);
    for (const std::string& step : steps) {
        EXPECT_NE(step, "open Lobby/CharacterUnlocked") << "after a restart";
    }
}

}  // namespace
}  // namespace sv::test
