/*
 * Runs the commands around a level's start one at a time and checks what each leaves behind:
 * opened panels, game status, player position, remaining buildings and time scale. The fixture
 * extends the level context with two more signal groups and records the key of every panel opened
 * through the screen signals. Most tests prepare state in the shared models, run a command and
 * compare. The pause test instead binds its command to a signal and dispatches that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/contexts/PauseGameCommand.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/PlayerPrefHelper.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/data/utils/GamePause.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/gameplay/level/ClearUnnecessaryCommand.h"
#include "game/gameplay/level/GeneratePlayerFromConfig.h"
#include "game/gameplay/level/IdleStartCommand.h"
#include "game/gameplay/level/LevelStartCommand.h"
#include "game/gameplay/level/SetPlayerPositionOnHqCommand.h"
#include "game/gameplay/level/ShowShopScreenCommand.h"
#include "game/gameplay/level/ShowSuccessScreenCommand.h"
#include "game/gameplay/level/StartGameCommand.h"
#include "platform/engine/Time.h"
#include "tests/game/gameplay/level/LevelRoadFixture.h"
#include "tests/support/MathExpect.h"

namespace sv::test {
namespace {

// Counts the interstitial checks without showing anything, so a test can tell that the command
// reached the service.
class CountingAdService : public AdCommandService {
public:
    Task<> CheckInterstitial() override {
        ++checks;
        return Task<>();
    }
    int checks = 0;
};

class LevelStartTest : public LevelRoadTest {
protected:
    // The base SetUp comes first because it creates the context whose binder is used here. The
    // listener keeps the keys in the order of opening, which the screen tests compare exactly.
    void SetUp() override {
        LevelRoadTest::SetUp();
        context->injectionBinder()->Bind<TutorialSignals>().ToValue(tutorialSignals);
        context->injectionBinder()->Bind<UISignals>().ToValue(uiSignals);
        screenSignals->OpenPanel.AddListener(
            [this](const OpenNormalPanelArgs& args) { opened.push_back(args.PanelKey); });
    }
    void TearDown() override {
        // The locator and the pause holds are static state, not part of the context, so a service
        // or a hold left by one test would still be there in the next.
        GameContextLocator::Reset();
        GamePause::Reset();
        LevelRoadTest::TearDown();
    }
    // The base is built before the player is generated. The result is whatever the unit model
    // reports as the player, so callers check it for null before use.
    std::shared_ptr<UnitVo> BuildWithPlayer() {
        BuildBase();
        Run<GeneratePlayerFromConfig>();
        return units->GetPlayer();
    }

    std::shared_ptr<TutorialSignals> tutorialSignals = std::make_shared<TutorialSignals>();
    std::shared_ptr<UISignals> uiSignals = std::make_shared<UISignals>();
    std::vector<std::string> opened;
};

TEST_F(LevelStartTest, TheHudOpensInItsOrderAndTheInterstitialCheckStarts) {
    const auto ads = std::make_shared<CountingAdService>();
    GameContextLocator::SetAdCommandService(ads);
    Run<LevelStartCommand>();
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "Game/Joystick", "Game/PlayerHealthBar", "Game/WarProgress", "Game/Fade",
                          "Game/SpecialItemProgress", "Game/PlaneBomb", "Game/Settings",
                          "Game/OffersContainer", "Game/OfferButtonsHolder"}));
    EXPECT_EQ(ads->checks, 1);

    // With the locator reset there is no ad service to ask, and the command still has to finish.
    GameContextLocator::Reset();
    EXPECT_NO_THROW(Run<LevelStartCommand>()) << "a level without the battle scene's loop";
}

TEST_F(LevelStartTest, IdleIsExactlyIdleAndTheFirstTutorialIsAsked) {
    // Starting from a combined status shows that the command replaces the whole value; merely
    // adding idle to it would fail the equality below.
    status().SetValue(Enum<GameStatus>::FromNumber(10));  // in combat and blocked
    int idles = 0;
    gameplaySignals->OnIdleStarted.AddListener([&idles] { ++idles; });
    Run<IdleStartCommand>();
    EXPECT_TRUE(status().Value() == GameStatus::ON_IDLE);
    EXPECT_EQ(idles, 1);

    int tutorials = 0;
    tutorialSignals->ShowFirstTentTutorial.AddListener([&tutorials] { ++tutorials; });
    Run<StartGameCommand>();
    EXPECT_EQ(tutorials, 1);
}

TEST_F(LevelStartTest, ThePlayerStandsBeforeTheRankAreaUnlessHeFellOnABossLevel) {
    // `moved` is the expected outcome. It is false only when both conditions meet, a boss level
    // and zero health; either one alone still moves the player.
    struct Case {
        const char* name;
        bool bossLevel;
        int health;
        bool moved;
    };
    const auto soldier = BuildWithPlayer();
    ASSERT_NE(soldier, nullptr);
    GameObject* object = GameObject::Create("Player");
    soldier->gameObjectRef = Ref<GameObject>(object);
    for (const Case& c : {Case{"alive", false, 100, true}, Case{"dead", false, 0, true},
                          Case{"boss, alive", true, 100, true},
                          Case{"boss, dead", true, 0, false}}) {
        SCOPED_TRACE(c.name);
        // Both positions are put back for each case, since the case before may have moved them.
        // The start differs from the target on all axes, so staying put and moving cannot be
        // confused.
        soldier->cachedPosition = {1, 2, 3};
        object->transform()->SetLocalPosition({1, 2, 3});
        soldier->unitStatsVo.SetCurrentHealth(c.health);
        PlayerPrefHelper::SetIsBossLevelActive(*prefs, c.bossLevel);

        Run<SetPlayerPositionOnHqCommand>();
        // The rank area is placed at (10, 0, 40) and the current section starts at the origin. The
        // expected spot keeps its x, lies 6 before it in z, 40 - 6 = 34, and is raised by 0.1.
        const Vector3 expected = c.moved ? Vector3(10, 0.1f, 34) : Vector3(1, 2, 3);
        ExpectNear(soldier->cachedPosition.ToVector3(), expected);
        if (c.moved) {
            ExpectNear(object->transform()->localPosition(), expected);
        }
    }
}

TEST_F(LevelStartTest, OnlyOpenedDropPodsAreCleared) {
    const auto buildings = context->injectionBinder()->GetInstance<IRuntimeBuildingModel>();
    const auto pod = [&buildings](bool opened) {
        auto vo = std::make_shared<DropPodBuildingVo>();
        // The id comes from the current number of buildings: pod-0, pod-1, pod-2. They stay
        // distinct because no building is removed between the additions.
        vo->id = "pod-" + std::to_string(buildings->AllBuildings().size());
        vo->buildingType = BuildingType::DROP_POD;
        vo->hasOpened = opened;
        buildings->AddBuilding(vo);
        return vo;
    };
    Run<ClearUnnecessaryCommand>();
    EXPECT_TRUE(buildings->AllBuildings().empty()) << "nothing to clear";
    // The two opened pods stand next to each other after the closed one, so a removal loop that
    // skips the element after an erased one would leave a pod behind.
    const auto closed = pod(false);
    pod(true);
    pod(true);
    Run<ClearUnnecessaryCommand>();
    ASSERT_EQ(buildings->AllBuildings().size(), 1u);
    EXPECT_EQ(buildings->AllBuildings().front(), closed);
}

TEST_F(LevelStartTest, ShopAndSuccessOpenTheirScreens) {
    Run<ShowShopScreenCommand>();
    Run<ShowSuccessScreenCommand>();
    EXPECT_EQ(opened, (std::vector<std::string>{"Game/ShopSection", "Game/LevelCompleted"}));
}

// Each pauser holds the game under its own name; it runs again when no hold is left.
TEST_F(LevelStartTest, PauseHoldsAreOwned) {
    // Bound to the signal as in play, so each dispatch below runs the command with its flag.
    context->commandBinder->Bind(uiSignals->PauseGame).To<PauseGameCommand>();
    uiSignals->PauseGame.Dispatch(false);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "nothing held, nothing changes";
    uiSignals->PauseGame.Dispatch(true);
    uiSignals->PauseGame.Dispatch(true);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    uiSignals->PauseGame.Dispatch(false);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "true twice is one hold";

    // A second hold under another name, taken directly. Time stays at 0 until both names have let
    // go, whichever is released first.
    GamePause::Hold("BuildingUpgrade");
    uiSignals->PauseGame.Dispatch(true);
    uiSignals->PauseGame.Dispatch(false);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the screens' false leaves the other hold";
    GamePause::Release("BuildingUpgrade");
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace sv::test
