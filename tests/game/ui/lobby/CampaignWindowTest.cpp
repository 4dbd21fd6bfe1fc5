/*
 * Checks the campaign progress bar on its own, then the campaign window inside a booted lobby. The
 * bar is assembled by hand from bare objects, and Row() turns its pips into one string to compare.
 * The window tests read steps, the recorded order of opened screens, cleared layers and arrival
 * calls, which StepsFrom cuts at a named entry. LateWorldMap::late decides how the planet's spawn
 * ends: while it is on, the test ends it with FinishSpawn, and with it switched off before booting
 * the arrival goes on without that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/signals/LoadingScreenSignals.h"
#include "game/ui/lobby/CampaignProgressBar.h"
#include "game/ui/lobby/CampaignWindow.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/ui/lobby/LobbyTest.h"

namespace sv::test {
namespace {

// A bar of six inner pips, built by hand.
class CampaignProgressBarTest : public FrameworkTest {
protected:
    // The pips differ only by position: first and last are fields of their own, and the six
    // between them form a list whose order is their order on the bar.
    void SetUp() override {
        FrameworkTest::SetUp();
        bar = GameObject::Create("Bar")->AddComponent<CampaignProgressBar>();
        bar->firstPip = MakePip("First");
        for (int i = 0; i < 6; ++i) {
            bar->pips.emplace_back(MakePip("Pip" + std::to_string(i)));
        }
        bar->lastPip = MakePip("Last");
        bar->worldTitle = GameObject::Create("World", bar->transform())->AddComponent<Text>();
        bar->areaTitle = GameObject::Create("Area", bar->transform())->AddComponent<Text>();
    }

    ProgressBarPip* MakePip(const std::string& name) const {
        auto* pip = GameObject::Create(name, bar->transform())->AddComponent<ProgressBarPip>();
        pip->friendly = GameObject::Create("Friendly", pip->transform());
        pip->current = GameObject::Create("Current", pip->transform());
        return pip;
    }

    // F, C or E per pip, "-" for a hidden one: first, the six inner, last.
    std::string Row() const {
        // A hidden pip reads "-" whatever its children say. "?" marks a pip showing both friendly
        // and current; no expected row contains it, so such a mix fails the comparison.
        auto state = [](const Ref<ProgressBarPip>& pip) {
            if (!pip->gameObject()->activeSelf()) {
                return '-';
            }
            if (pip->friendly->activeSelf()) {
                return pip->current->activeSelf() ? '?' : 'F';
            }
            return pip->current->activeSelf() ? 'C' : 'E';
        };
        std::string row(1, state(bar->firstPip));
        for (const auto& pip : bar->pips) {
            row += state(pip);
        }
        return row + state(bar->lastPip);
    }

    CampaignProgressBar* bar = nullptr;
};

// The end pips stand for the first and the last area, the inner ones for those between. Five areas
// need three inner pips, so the other three hide: index 2 of 5 gives F, F, C, E, three hidden, E.
// A single area is first and last at once and shows as current on both ends, and eight areas fill
// the whole bar.
TEST_F(CampaignProgressBarTest, PipsShowTheAreasWonTheCurrentOneAndTheEnemysAndHideTheRest) {
    const struct {
        int areaIdx;
        int areaCount;
        std::string row;
    } cases[] = {
        {2, 5, "FFCE---E"},
        {0, 1, "C------C"},
        {4, 5, "FFFF---C"},
        {0, 8, "CEEEEEEE"},
    };
    // One bar goes through all the cases, so SetProgress also has to bring back pips that an
    // earlier case hid.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.areaIdx) + " of " + std::to_string(c.areaCount));
        bar->SetProgress(c.areaIdx, c.areaCount);
        EXPECT_EQ(Row(), c.row);
    }
}

// The world index counts from 0 and the title from 1: index 0 reads "WORLD 1" and index 11 "WORLD
// 12".
TEST_F(CampaignProgressBarTest, TitlesNameTheWorldFromOneAndTheArea) {
    bar->SetProgress(1, 5, "Farmland", 0);
    EXPECT_EQ(bar->worldTitle->text(), "WORLD 1");
    EXPECT_EQ(bar->areaTitle->text(), "Farmland");
    EXPECT_EQ(Row(), "FCEE---E");
    bar->SetProgress(0, 3, "Dunes", 11);
    EXPECT_EQ(bar->worldTitle->text(), "WORLD 12");
}

using CampaignWindowTest = LobbyTest;

TEST_F(CampaignWindowTest, ArrivalOpensTheBarsThenPlanetChestsAndTheOneTimeCharacterUnlock) {
    BootLobby(2);
    const Steps first = StepsFrom(steps, "open " + std::string(LobbyScreens::Settings));
    ASSERT_GE(first.size(), 4u);
    EXPECT_EQ(Steps(first.begin(), first.begin() + 4),
              (Steps{"open Lobby/Settings", "open Lobby/TimedChestLayout",
                     "open Lobby/OffersContainer", "Spawn"}));
    // The arrival waits on the spawn up to here, so the steps after "Spawn" can only be recorded
    // once the planet is done.
    planet().FinishSpawn();
    RunFor(0.1f);
    EXPECT_EQ(StepsFrom(steps, "Spawn"), (Steps{"Spawn", "TryNewChestAnimation", "CheckChestQueue",
                                                "open Lobby/CharacterUnlocked"}))
        << "the chest bar has no new chest to animate: it answers at once";

    Step(10);
    Tap(LobbyScreens::CharacterUnlocked, "Panel/ClaimButton");
    Step(3);
    // The whole order is compared: the claim clears layer 16, hands out the chest and checks the
    // chest queue before the section changes. The later clears belong to opening the equipment
    // section.
    EXPECT_EQ(StepsFrom(steps, "open Lobby/CharacterUnlocked"),
              (Steps{"open Lobby/CharacterUnlocked", "clear 16", "ClaimProduct Chest 1 Tutorial",
                     "CheckChestQueue", "ChangeSection Equipment", "clear 0",
                     "open Lobby/EquipmentSection", "clear 1", "clear 10"}));
    EXPECT_TRUE(Shared<IGlobalModel>()->CharacterUnlocked());
}

// Two separate reasons keep the unlock screen away: one finished level is too few, and with two
// the saved flag says that it was claimed already.
TEST_F(CampaignWindowTest,
       ArrivalEndsAfterTheChestQueueWhileEquipmentIsLockedOrTheCharacterClaimed) {
    const struct {
        const char* name;
        int finishedLevels;
        bool claimed;
    } cases[] = {{"one level finished", 1, false}, {"already claimed", 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag goes into the store before the lobby boots, so the booted lobby starts out with
        // it.
        store->Save(GlobalModel::kCharacterUnlock, c.claimed);
        LateWorldMap::late = false;
        // A lobby left by the case before has to be rebooted; without one this is the first boot.
        if (MVCContext::firstContext()) {
            RebootLobby(c.finishedLevels);
        } else {
            BootLobby(c.finishedLevels);
        }
        RunFor(2.0f);
        EXPECT_EQ(StepsFrom(steps, "Spawn"),
                  (Steps{"Spawn", "TryNewChestAnimation", "CheckChestQueue"}));
    }
}

// The tab changes while the planet is still spawning, and FinishSpawn comes only afterwards. An
// arrival that outlived its window would go on at that point, and the 2 s leave it time to show up
// in the steps.
TEST_F(CampaignWindowTest, LeavingForTheShopDuringSpawnStopsTheArrivalAndKeepsTheOffers) {
    BootLobby(2);
    TapTab("SHOP");
    Step();
    planet().FinishSpawn();
    RunFor(2.0f);
    EXPECT_EQ(StepsFrom(steps, "Spawn"),
              (Steps{"Spawn", "clear 0", "open Lobby/ShopSection", "clear 1", "clear 10"}))
        << "nothing of the arrival after the window went, and layer 17 stays";
}

// ArmyInfo pushes the unlock screen off its layer without a tap on the claim button. The screen
// going away must not count as a claim, so the flag stays false.
TEST_F(CampaignWindowTest, AnotherScreenOnTheUnlockLayerIsNoClaim) {
    LateWorldMap::late = false;
    BootLobby(2);
    RunFor(1.5f);
    ASSERT_NE(ScreenObject(LobbyScreens::CharacterUnlocked), nullptr);
    ScreenSignalsExt::Open(screens(), LobbyScreens::ArmyInfo, PoolKey::Solider_Rifle_F);
    RunFor(1.0f);
    EXPECT_EQ(ScreenObject(LobbyScreens::CharacterUnlocked), nullptr);
    EXPECT_EQ(StepsFrom(steps, "open Lobby/CharacterUnlocked"),
              (Steps{"open Lobby/CharacterUnlocked", "open Lobby/ArmyInfo"}))
        << "no chest and no section change";
    EXPECT_FALSE(Shared<IGlobalModel>()->CharacterUnlocked());
}

TEST_F(CampaignWindowTest, PlayClosesEveryScreenAndSwitchesToTheBattle) {
    LateWorldMap::late = false;
    BootLobby(1);
    auto& ui = screens();
    SignalSpy<> clearAll(ui.ClearAll);
    SignalSpy<std::string> switches(Shared<LoadingScreenSignals>()->SwitchScene);
    Tap(LobbyScreens::Campaign, "PlayButton");
    EXPECT_EQ(clearAll.count(), 1u);
    ASSERT_EQ(switches.count(), 1u);
    EXPECT_EQ(std::get<0>(switches.calls[0]), "MainScene");
}

// The drag of 100 across and 50 down arrives in pieces. Only their sum is fixed, which proves that
// no movement is lost or counted twice, and the rotation ends once, on release.
TEST_F(CampaignWindowTest, DraggingOverThePlanetTurnsItStepByStep) {
    LateWorldMap::late = false;
    BootLobby(1);
    GameObject* area = Part(LobbyScreens::Campaign, "MapDragArea");
    ASSERT_NE(area, nullptr);
    UIDriver::Drag(*area, {0.0f, 0.0f}, {100.0f, -50.0f}, 5);
    const LateWorldMap& map = planet();
    ASSERT_FALSE(map.turns.empty());
    float x = 0.0f;
    float y = 0.0f;
    for (const auto& turn : map.turns) {
        x += turn.x;
        y += turn.y;
    }
    EXPECT_FLOAT_EQ(x, 100.0f);
    EXPECT_FLOAT_EQ(y, -50.0f);
    EXPECT_EQ(map.rotationsEnded, 1);
}

TEST_F(CampaignWindowTest, Golden) {
    LateWorldMap::late = false;
    BootLobby(1);
    ExpectScreenGolden(ScreenObject(LobbyScreens::Campaign), LobbyScreens::Campaign);
}

}  // namespace
}  // namespace sv::test
