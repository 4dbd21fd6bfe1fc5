/*
 * Boots the whole application for a player at level index 1 and checks the lobby it lands in: the
 * objects built there, the panels opened first, and the command, injection and mediation bindings
 * of its context. BootIntoLobby does the shared work and fills app, lobbyRoot and lobby, so a test
 * has to call it before reading any of them. A test that must hear signals sent while the scenes
 * load passes a callback, which runs between the creation of the application context and the first
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/screen/IScreenModel.h"
#include "game/core/contexts/LobbyRoot.h"
#include "game/core/contexts/UIRoot.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/ISoundModel.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/entities/managers/SoundManagerMediatorLobby.h"
#include "game/entities/templates/DataPack.h"
#include "game/services/frontends/AdManager.h"
#include "tests/game/core/BootTestSupport.h"

namespace sv::test {
namespace {

class LobbyContextTest : public BootTest {
protected:
    void SetUp() override {
        BootTest::SetUp();
        // The data pack goes in before any boot. A non-empty result is a fatal failure in SetUp,
        // so the test body does not run.
        ASSERT_TRUE(RegisterDataPack().empty());
    }

    // Boots a player who has won a level: the game opens in the lobby. `beforeScenes` runs once
    // the application context exists.
    void BootIntoLobby(const std::function<void(ApplicationContext&)>& beforeScenes = {}) {
        // The player has to be handed in before Boot, with the same index 1 that Boot is given.
        HandInPlayerAt(1);
        // The banner starts out visible, so a test that finds it hidden later knows that opening
        // the lobby hid it.
        AdManager::SetBannerVisibleNow(true);
        app = Boot(1);
        ASSERT_TRUE(app);
        // The default argument is an empty std::function, which tests false, so callers without a
        // hook skip this step.
        if (beforeScenes) {
            beforeScenes(*app);
        }
        // The scenes load over these frames; the lobby's root can only be looked up afterwards.
        Frames(4);
        auto* root = FindRoot<LobbyRoot>("LobbyRoot");
        ASSERT_NE(root, nullptr);
        lobbyRoot = root;
        // The cast gives null if the root holds another kind of context, which the assertion below
        // then reports.
        lobby = std::dynamic_pointer_cast<LobbyContext>(root->currentContext());
        ASSERT_TRUE(lobby);
    }

    std::shared_ptr<ApplicationContext> app;
    LobbyRoot* lobbyRoot = nullptr;
    std::shared_ptr<LobbyContext> lobby;
};

TEST_F(LobbyContextTest, BootingIntoTheLobbyBuildsEveryLobbyObject) {
    LogCapture log;
    BootIntoLobby();
    // The lobby is three scenes loaded in this order, and the list also shows that the starting
    // scene is gone.
    EXPECT_EQ(LoadedScenes(), (Trace{"WorldMap", "Studio", "Lobby"}));
    EXPECT_FALSE(log->Contains(LogType::Exception, ""));
    EXPECT_FALSE(log->Contains(LogType::Error, ""));
    EXPECT_TRUE(lobbyRoot->iapModel.get());
    EXPECT_TRUE(lobbyRoot->screenSignals.get());

    GameObject* sounds = lobbyRoot->transform()->Find("SoundManager")->gameObject();
    const auto* mediator = sounds->GetComponent<SoundManagerMediatorLobby>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_TRUE(mediator->soundModel.get());
    EXPECT_NE(mediator->view.get(), nullptr);
}

TEST_F(LobbyContextTest, OpeningTheLobbyShowsTheFooterFirstWithoutABanner) {
    std::vector<std::string> opened;
    // The listener has to be attached through the hook: the footer is opened during the frames
    // inside BootIntoLobby, so one added after that call would miss it.
    BootIntoLobby([&](ApplicationContext& context) {
        context.crossContextBinder()->GetInstance<ScreenSignals>()->OpenPanel.AddListener(
            [&](const OpenNormalPanelArgs& args) { opened.push_back(args.PanelKey); });
    });
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), LobbyScreens::Footer);
    EXPECT_FALSE(AdManager::IsBannerVisible());
    EXPECT_EQ(SafeAreaCanvas::bannerPosition(), SafeAreaBannerPosition::NoSafeArea);
    // Opening a panel is only a request; a few more frames pass before the screen model is asked
    // for the panels it holds.
    Frames(3);
    const auto* ui = FindRoot<UIRoot>("UIRoot");
    ASSERT_NE(ui, nullptr);
    const auto panels =
        std::dynamic_pointer_cast<UIContext>(ui->currentContext())->screenModel->CurrentPanels();
    ASSERT_GE(panels.size(), 2u);
    EXPECT_EQ(panels[0]->vo()->Key(), LobbyScreens::Footer);
    EXPECT_EQ(panels[1]->vo()->Key(), LobbyScreens::Campaign) << "the footer starts on it";
}

TEST_F(LobbyContextTest, BindsTheShopPurchasesAndTheLobbySounds) {
    BootIntoLobby();
    IAPSignals& iap = *lobby->iapSignals;
    const std::vector<std::pair<SignalBase*, std::string>> rows{
        {&iap.PurchaseStarterPack, "sv::PurchaseStarterPack_Command"},
        {&iap.PurchaseNoAdsPack, "sv::PurchaseNoAdsPackCommand"},
        {&iap.PurchaseExtraTag, "sv::PurchaseExtraTagCommand"},
        {&iap.PurchaseNuke, "sv::PurchaseNukeCommand"},
        {&iap.PurchasePlane, "sv::PurchasePlaneCommand"},
        {&iap.PurchaseVideoCoupons, "sv::PurchaseVideoCouponsCommand"},
        {&iap.PurchaseVideoCouponsV3, "sv::PurchaseVideoCouponsV3Command"},
        {&iap.PurchaseStorageBoost, "sv::PurchaseStorageBoostCommand"},
    };
    // Each shop signal must run exactly one command, outside a sequence. The trace names the
    // command, so a failing row can be told from the others.
    for (const auto& [signal, command] : rows) {
        SCOPED_TRACE(command);
        const auto binding = lobby->commandBinder->GetBinding(*signal);
        ASSERT_TRUE(binding);
        EXPECT_FALSE(binding->isSequence());
        ASSERT_EQ(binding->commands().size(), 1u);
        EXPECT_EQ(binding->commands()[0]->name, command);
    }

    InjectionBinder& shared = *lobby->crossContextBinder();
    // Comparing the pointers proves that the lobby uses the shared instances rather than copies of
    // its own, so signals sent from another context reach it.
    EXPECT_EQ(shared.GetInstance<ScreenSignals>(), lobby->screenSignals);
    EXPECT_EQ(shared.GetInstance<IAPSignals>(), lobby->iapSignals);
    EXPECT_TRUE(shared.GetBinding<IEntityDataModel>());
    EXPECT_TRUE(shared.GetBinding<IHqUnlockConfigModel>());
    EXPECT_TRUE(shared.GetBinding<ISoundModel>());

    const auto sounds = lobby->mediationBinder->GetBinding<SoundManagerView>();
    ASSERT_TRUE(sounds);
    ASSERT_EQ(sounds->mediators().size(), 1u);
    EXPECT_EQ(sounds->mediators()[0].name, "sv::SoundManagerMediatorLobby");
}

}  // namespace
}  // namespace sv::test
