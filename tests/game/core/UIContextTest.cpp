/*
 * Boots the application without a won level, so it stays in MainScene, and checks the UI context
 * that lives across all scenes. SetUp finds the UI root and its context, and the tests then work
 * through signals: they dispatch one and read the screen model, the loading screen's switch count,
 * the loaded scenes or the time scale. Some effects are read straight after the dispatch because
 * they happen inside it, while panels and scene switches need frames to pass first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenManager.h"
#include "game/core/contexts/PauseGameCommand.h"
#include "game/core/contexts/UIRoot.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/managers/DefaultMediator.h"
#include "game/ui/universal/NoNetworkPopupView.h"
#include "game/ui/universal/ProcessingOverlayView.h"
#include "platform/engine/Resources.h"
#include "platform/ioc/TypeName.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "tests/game/core/BootTestSupport.h"

namespace sv::test {
namespace {

// Every screen's view and mediator, in the order the UI context binds them.
const std::vector<std::pair<std::string, std::string>>& ExpectedMediations() {
    // Built once on first use and kept, so the reference returned below stays valid for the whole
    // run.
    static const std::vector<std::pair<std::string, std::string>> rows = [] {
        std::vector<std::pair<std::string, std::string>> r;
        // These 28 names follow one pattern: "Joystick" stands for JoystickScreensView with
        // JoystickScreensMediator. The 19 windows further down do not, so they are written out as
        // pairs, which makes 47 rows.
        for (const char* name :
             {"Joystick", "ChargeButton", "PlayerHealthBar", "RankUpgradeProgress",
              "RankUpgraded", "WarProgress", "Fade", "SpecialItemProgress", "LocationIndicator",
              "PlaneBomb", "CaptureEnemyFlagHint", "RateUs", "Settings", "SettingsPanel",
              "AirSupportRequest", "DropPodRewarded", "MinigunAmmo", "HealthRewarded", "Shop",
              "StarterPack", "NoAdsPack", "LevelCompleted", "RestoreSuccessfulPopup", "AdBreak",
              "InternetRequire", "InterOpenSplash", "BossRewarded", "BossLevelFailedRewarded"}) {
            r.emplace_back(std::string(name) + "ScreensView",
                           std::string(name) + "ScreensMediator");
        }
        const std::vector<std::pair<std::string, std::string>> windows{
            {"CampaignWindow", "DefaultMediator"},
            {"FooterWindow", "DefaultMediator"},
            {"TimedChestOpenWindow", "TimedChestOpenHandler"},
            {"TimedChestViewWindow", "TimedChestViewHandler"},
            {"TimedChestNotificationWindow", "DefaultMediator"},
            {"TimedChestLayout", "TimedChestLayoutHandler"},
            {"ProcessingOverlayView", "DefaultMediator"},
            {"PurchaseSuccessWindow", "PurchaseSuccessHandler"},
            {"ArmyWindow", "ArmyWindowMediator"},
            {"ArmyInfoWindow", "DefaultMediator"},
            {"BuildingUpgradeWindow", "BuildingUpgradeMediator"},
            {"NoNetworkPopupView", "NoNetworkPopupMediator"},
            {"EquipmentWindow", "EquipmentHandler"},
            {"InventoryViewWindow", "InventoryViewHandler"},
            {"IncomingAdWindow", "IncomingAdHandler"},
            {"MiniShopWindow", "MiniShopHandler"},
            {"CharacterUnluckScreensWindow", "DefaultMediator"},
            {"OffersContainerView", "OffersContainerMediator"},
            {"OfferButtonsHolderView", "OfferButtonsHolderMediator"},
        };
        // The windows go after the patterned names because the test compares row by row, so the
        // order matters as much as the content.
        r.insert(r.end(), windows.begin(), windows.end());
        return r;
    }();
    return rows;
}

class UIContextTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        app = Boot();
        ASSERT_TRUE(app);
        root = FindRoot<UIRoot>("UIRoot");
        ASSERT_NE(root, nullptr);
        ui = std::dynamic_pointer_cast<UIContext>(root->currentContext());
        ASSERT_TRUE(ui);
    }

    // Returns the keys of the panels on one layer, in the order the screen model lists them; a
    // layer showing nothing gives an empty list.
    std::vector<std::string> Shown(int layer) const {
        std::vector<std::string> keys;
        for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
            if (panel->vo()->LayerIndex() == layer) {
                keys.push_back(panel->vo()->Key());
            }
        }
        return keys;
    }

    std::shared_ptr<ApplicationContext> app;
    // The root is not owned here; it belongs to the engine's objects.
    UIRoot* root = nullptr;
    std::shared_ptr<UIContext> ui;
};

TEST_F(UIContextTest, BindsEveryScreenToItsMediatorInOrder) {
    const auto rows = UIContext::ScreenMediations();
    const auto& expected = ExpectedMediations();
    // Both sizes are checked before the loop, since it indexes the two lists with the same
    // counter.
    ASSERT_EQ(rows.size(), 47u);
    ASSERT_EQ(expected.size(), 47u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        EXPECT_EQ(TypeName(rows[i].view), "sv::" + expected[i].first);
        // The row list alone would not prove that anything was bound, so each view is also looked
        // up in the live binder, where it must have exactly one mediator.
        const auto binding = ui->mediationBinder->GetBinding(rows[i].view);
        ASSERT_TRUE(binding);
        ASSERT_EQ(binding->mediators().size(), 1u);
        EXPECT_EQ(binding->mediators()[0].name, "sv::" + expected[i].second);
    }
}

TEST_F(UIContextTest, SharesItsSignalGroupsAndBindsThePauseRow) {
    InjectionBinder& shared = *ui->crossContextBinder();
    ASSERT_TRUE(shared.GetBinding<UISignals>());
    // Were this a separate instance, a signal sent by another context would never reach the UI.
    EXPECT_EQ(shared.GetInstance<UISignals>(), ui->uiSignals) << "the application's instance";
    EXPECT_TRUE(shared.GetBinding<GameplaySignals>());

    const auto pause = ui->commandBinder->GetBinding(ui->uiSignals->PauseGame);
    ASSERT_TRUE(pause);
    EXPECT_FALSE(pause->isSequence());
    ASSERT_EQ(pause->commands().size(), 1u);
    EXPECT_EQ(pause->commands()[0]->name, "sv::PauseGameCommand");
}

TEST_F(UIContextTest, TheRootSurvivesASingleLoadWithItsContext) {
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene"}));
    const Trace survivors = Survivors();
    EXPECT_NE(std::find(survivors.begin(), survivors.end(), "UIRoot"), survivors.end());
    // A single load replaces every loaded scene, so whatever remains afterwards was kept apart
    // from MainScene.
    SceneManager::LoadScene("WorldMap", LoadSceneMode::Single);
    Frames(2);
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap"}));
    // Comparing with the pointer from SetUp shows that the root is the same object and was not
    // built again by the new scene.
    EXPECT_EQ(FindRoot<UIRoot>("UIRoot"), root);
    EXPECT_EQ(root->currentContext(), ui);
    EXPECT_FALSE(ui->isRemoved());
    ASSERT_NE(root->loadingScreen.get(), nullptr);
}

TEST_F(UIContextTest, TheSceneServicesAreInjected) {
    EXPECT_TRUE(root->safeAreaCanvas->screenSignals.get());
    EXPECT_TRUE(root->loadingScreen->loadingScreenSignals.get());
    EXPECT_EQ(root->screenSignals, ui->ScreenSignals);

    // No frame is stepped between the dispatch and the check: the canvas takes the new position
    // inside the dispatch.
    ui->ScreenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::Top);
    EXPECT_EQ(SafeAreaCanvas::bannerPosition(), SafeAreaBannerPosition::Top);
}

TEST_F(UIContextTest, EachExitToLobbyStartsOneSwitch) {
    bool switchedWhileDispatching = false;
    ui->uiSignals->OnExitToLobby.AddListener(
        [&] { switchedWhileDispatching = root->loadingScreen->switchCount() == 1; });
    ui->uiSignals->OnExitToLobby.Dispatch();
    EXPECT_EQ(root->loadingScreen->switchCount(), 1);
    EXPECT_TRUE(switchedWhileDispatching) << "started inside the dispatch";
    // The limit of 60 frames ends the loop if a switch never finishes; the scene check below then
    // fails instead of the test hanging.
    for (int frame = 0; frame < 60 && root->loadingScreen->isSwitching(); ++frame) {
        Frame();
    }
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));

    // Leaving for the lobby while already in it still counts as a switch, and it must end with the
    // same three scenes, not with second copies of them.
    ui->uiSignals->OnExitToLobby.Dispatch();
    EXPECT_EQ(root->loadingScreen->switchCount(), 2);
    Frames(8);
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
}

TEST_F(UIContextTest, TheLoadingScreenSwitchesToTheBattleOnRequest) {
    // The game starts in MainScene, so it is moved elsewhere first; otherwise the switch back
    // could not be seen.
    SceneManager::LoadScene("WorldMap", LoadSceneMode::Single);
    Frames(1);
    // Sent through the application's binder and carried out by the UI root's loading screen, which
    // works only if both share one signal group.
    app->crossContextBinder()->GetInstance<LoadingScreenSignals>()->SwitchScene.Dispatch(
        "MainScene");
    Frames(2);
    EXPECT_EQ(LoadedScenes().front(), "MainScene");
    EXPECT_EQ(root->loadingScreen->switchCount(), 1);
}

TEST_F(UIContextTest, ThePurchaseOverlayOpensAndClearsItsWholeLayer) {
    const int layer = ScreenLayers::GetLayer(UniversalScreens::ProcessingOverlay);
    ASSERT_EQ(layer, 18);
    // The popup has to share the overlay's layer, because the last part of the test closes it by
    // switching the overlay off.
    ASSERT_EQ(ScreenLayers::GetLayer(UniversalScreens::NoNetworkPopup), layer);
    // The popup needs a template under its path before it can be opened. Registration is global,
    // so the end of the test takes it out again.
    Resources::RegisterTemplate("Screens/Universal/NoNetworkPopup",
                                [](ObjectBuilder& t) { t.Add<NoNetworkPopupView>(); });

    // Off with nothing shown changes nothing.
    IPurchaseLayer::OverlayToggled().Raise(false);
    Frames(2);
    EXPECT_TRUE(ui->screenModel->CurrentPanels().empty());

    IPurchaseLayer::OverlayToggled().Raise(true);
    Frames(3);
    EXPECT_EQ(Shown(layer), (std::vector<std::string>{"Universal/ProcessingOverlay"}));
    // Nothing was shown before the overlay was switched on, so the first panel is the overlay.
    const PanelRef overlay = ui->screenModel->CurrentPanels().front();
    EXPECT_NE(overlay->GetGameObject()->GetComponent<DefaultMediator>(), nullptr);

    IPurchaseLayer::OverlayToggled().Raise(false);
    Frames(2);
    EXPECT_TRUE(Shown(layer).empty());

    // Off closes whatever the layer shows.
    ScreenSignalsExt::Open(*ui->ScreenSignals, UniversalScreens::NoNetworkPopup);
    Frames(3);
    // Asserted rather than expected: if the popup had not opened, the empty layer below would
    // prove nothing.
    ASSERT_EQ(Shown(layer), (std::vector<std::string>{"Universal/NoNetworkPopup"}));
    IPurchaseLayer::OverlayToggled().Raise(false);
    Frames(2);
    EXPECT_TRUE(Shown(layer).empty());
    Resources::Unregister("Screens/Universal/NoNetworkPopup");
}

TEST_F(UIContextTest, PauseIsHandledInTheBattleAndInTheLobby) {
    // The first pass runs in the battle scene that the boot left open. The exit at its end starts
    // the move to the lobby, so the second pass checks that the pause command still answers after
    // it.
    for (const char* scene : {"battle", "lobby"}) {
        SCOPED_TRACE(scene);
        ui->uiSignals->PauseGame.Dispatch(true);
        // Read without stepping a frame, so the command must set the time scale during the
        // dispatch: 0 when paused and 1 when resumed.
        EXPECT_EQ(Time::timeScale(), 0.0f);
        ui->uiSignals->PauseGame.Dispatch(false);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        ui->uiSignals->OnExitToLobby.Dispatch();
        Frames(2);
    }
}

}  // namespace
}  // namespace sv::test
