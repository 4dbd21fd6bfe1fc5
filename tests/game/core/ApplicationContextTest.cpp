/*
 * Boots the game from its start scene, one engine frame at a time, and checks what the application
 * context has set up by then. A listener on scene loads writes a trace, and the tests compare that
 * trace, the signals they listen to and the instances in the binders with what start-up should
 * leave behind. Services that start-up reads, such as a save store or a purchase layer, have to be
 * handed in before the boot. Signals that fire some frames later are listened to between the boot
 * and the next frames. Much of this state is static, so each test puts it back when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/command/CommandType.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/core/app/SceneBehaviours.h"
#include "game/core/debug/SRLobbyDebuggerModel.h"
#include "game/core/debug/SROptionsModelRegisterCommand.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/services/AdService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/gameplay/meta/UpdateVisualEventCommand.h"
#include "game/services/ads/CheckIfBannerShouldBeHiddenCommand.h"
#include "game/services/ads/InterOpenUpdater.h"
#include "game/services/ads/RewardedBoostRewardCommand.h"
#include "game/services/ads/RewardedOpenChestNowCommand.h"
#include "game/services/ads/RewardedReduceChestCost.h"
#include "game/services/ads/RewardedTimedClaimCommand.h"
#include "game/services/ads/ShowRewardedCommand.h"
#include "game/services/purchase/HandlePurchaseClickCommand.h"
#include "game/services/purchase/PurchaseLayerBuyCommand.h"
#include "game/services/purchase/PurchaseLayerRestoreCommand.h"
#include "game/services/purchase/PurchaseLayerRestoredProductsCommand.h"
#include "game/services/purchase/PurchaseNoAdsCommand.h"
#include "game/services/purchase/PurchaseShopOfferCommand.h"
#include "game/services/purchase/PurchaseShopPackCommand.h"
#include "kit/ads/MnAdvert.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/framework/context/ContextTestSupport.h"
#include "tests/game/core/SceneTestSupport.h"

namespace sv::test {
namespace {

// Keeps a trace of scene loads and clears the static state a boot leaves behind, so that the tests
// can run in any order.
class StartUpTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ApplicationRoot::RegisterScenes();
        // Each entry is the frame number, a colon, a space and the scene name, such as "3:
        // UIRoot". The listener captures this fixture, so it must not be called once the fixture
        // is gone.
        SceneManager::sceneLoaded().Add([this](Scene scene, LoadSceneMode) {
            trace.push_back(std::to_string(Time::frameCount()) + ": " + scene.name());
        });
    }
    // Undoes what a boot or a test changed in static state: a boot switches logging off, and one
    // test sets the start-up failure, others the handed-in services or the pricing source. The
    // base class goes last, after the game's own state is back.
    void TearDown() override {
        Debug::SetLogEnabled(true);
        ApplicationContext::ResetStartUpFailure();
        ApplicationContext::HandIn({});
        PurchaseCommand::pricingGroupSource = nullptr;
        MnAdvert::Reset();
        FrameworkTest::TearDown();
    }

    // Loads the start scene; its root makes the application context.
    std::shared_ptr<ApplicationContext> Boot() {
        // The load is followed by one frame, and only then is the first context looked up. The
        // cast gives null when there is no context or it is of another type, so callers assert the
        // result before they use it.
        SceneManager::LoadScene(ApplicationRoot::kStartScene);
        Frame();
        auto context = std::dynamic_pointer_cast<ApplicationContext>(MVCContext::firstContext());
        return context;
    }

    // The scene names of the trace, without their frames.
    Trace SceneOrder() const {
        Trace names;
        for (const std::string& line : trace) {
            // Cuts after the first space: in "12: UIRoot" the space is at index 3, so the name
            // starts at index 4. Later spaces stay part of the name.
            names.push_back(line.substr(line.find(' ') + 1));
        }
        return names;
    }

    // One line for each scene loaded, in load order. It is not emptied by SetUp or TearDown, so a
    // test that boots more than once must clear it.
    Trace trace;
};

// A store holding a player who has reached `loadLevelIndex`.
std::shared_ptr<ISaveStore> StoreOfPlayerAt(int loadLevelIndex) {
    auto store = std::make_shared<MemorySaveStore>();
    // The level is written through a real PlayerModel, so the store gets the same key and format
    // the game reads at boot. The binder and model are local and go on return; the store lives on
    // through the returned pointer.
    InjectionBinder binder;
    // Converted to the interface pointer first, so that the bound value has the type the binding
    // is asked for.
    binder.Bind<ISaveStore>().ToValue(std::shared_ptr<ISaveStore>(store));
    binder.Bind<PlayerModel>();
    binder.GetInstance<PlayerModel>()->SetLoadLevelIndex(loadLevelIndex);
    return store;
}

TEST_F(StartUpTest, AFreshPlayerStartsInTheUiAndTheBattleScene) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    // Start-up turns logging off, which is why TearDown turns it on again.
    EXPECT_FALSE(Debug::logEnabled());
    int initialized = 0;
    std::int64_t initializedAt = -1;
    // Added after Boot has already run a frame, so a count of one also shows that the signal comes
    // in a later frame and is not missed. The check inside the listener pins the order: at that
    // moment the idle service is not yet initialized.
    context->globalSignals->OnApplicationInitialized.AddListener([&] {
        ++initialized;
        initializedAt = Time::frameCount();
        EXPECT_FALSE(context->adIdleService->initialized()) << "the idle watcher starts after";
    });
    Frames(4);

    // The battle scene then loads the level's context over itself.
    ASSERT_EQ(trace.size(), 4u);
    EXPECT_EQ(trace[0].substr(trace[0].find(' ') + 1), "Start");
    EXPECT_EQ(trace[1].substr(trace[1].find(' ') + 1), "UIRoot");
    EXPECT_EQ(trace[2].substr(trace[2].find(' ') + 1), "MainScene");
    EXPECT_EQ(trace[3].substr(trace[3].find(' ') + 1), "LevelContext");
    // Four scenes were loaded but two remain: the battle scene replaced those before it, and the
    // level's scene was added on top.
    EXPECT_EQ(LoadedScenes(), (Trace{"MainScene", "LevelContext"}));
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(context->adIdleService->initialized());
    // The starting value is -1, so this fails too if the listener never ran.
    EXPECT_GT(initializedAt, 0);
    EXPECT_EQ(MnAdvert::SelectedSDK(), "MEDIATION") << "the start scene starts the ad layer";
}

TEST_F(StartUpTest, RelaysPauseFocusAndQuit) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    Trace heard;
    context->globalSignals->OnApplicationPause.AddListener(
        [&](bool paused) { heard.push_back(paused ? "pause true" : "pause false"); });
    context->globalSignals->OnApplicationFocus.AddListener(
        [&](bool focus) { heard.push_back(focus ? "focus true" : "focus false"); });
    context->globalSignals->OnApplicationExit.AddListener([&] { heard.push_back("exit"); });

    context->OnApplicationPause(true);
    context->OnApplicationPause(false);
    context->OnApplicationFocus(false);
    context->OnApplicationFocus(true);
    context->OnApplicationQuit();
    // Five calls give four entries: gaining focus back adds none, while losing it does.
    EXPECT_EQ(heard, (Trace{"pause true", "pause false", "focus false", "exit"}));
}

TEST_F(StartUpTest, AFailedStartUpIsReportedAndStops) {
    LogCapture log;
    // Must be set before Boot, as the start-up it makes fail runs in there. The context Boot
    // returns is not needed, since the outcome is read from static state and the log.
    ApplicationContext::failNextStartUp = true;
    Boot();
    Frames(3);
    EXPECT_TRUE(ApplicationContext::startUpFailed());
    EXPECT_TRUE(log->Contains(LogType::Exception, "Start-up"));
    EXPECT_EQ(trace.size(), 1u) << "no scene after the start scene";
}

TEST_F(StartUpTest, TheWorldMapLoaderIsPublishedWhileItsSceneIsLoaded) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    Frames(3);
    // The binder all contexts share; the loader is looked up here and not in the context's own
    // binder.
    auto& shared = *context->crossContextBinder();
    SceneManager::LoadScene("WorldMap", LoadSceneMode::Additive);
    Frame();
    ASSERT_TRUE(shared.GetBinding<Ref<WorldMapLoader>>());
    const Ref<WorldMapLoader> first = shared.GetInstance<Ref<WorldMapLoader>>();
    ASSERT_TRUE(first);
    // A second copy of the scene brings a second loader, which must not replace the one already
    // published.
    SceneManager::LoadScene("WorldMap", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(shared.GetInstance<Ref<WorldMapLoader>>().get(), first.get()) << "the live one stays";

    // Two copies are loaded under one name and a call unloads one of them, so it repeats until the
    // name finds nothing. No frame runs inside the loop, so it ends only because an unloaded scene
    // stops being found at once.
    while (SceneManager::GetSceneByName("WorldMap").IsValid()) {
        SceneManager::UnloadScene("WorldMap");
    }
    Frame();
    EXPECT_FALSE(shared.GetBinding<Ref<WorldMapLoader>>());
}

// Index 0 leads to the battle and its level, while 1 and 4 both lead by way of the world map to
// the lobby.
TEST_F(StartUpTest, StartsInTheScenesOfThePlayersProgress) {
    const struct {
        int loadLevelIndex;
        Trace scenes;
    } cases[] = {
        {0, {"Start", "UIRoot", "MainScene", "LevelContext"}},
        {1, {"Start", "UIRoot", "WorldMap", "Studio", "Lobby"}},
        {4, {"Start", "UIRoot", "WorldMap", "Studio", "Lobby"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loadLevelIndex);
        // Each case needs a fresh start, so the fixture is taken down and set up by hand. The
        // calls stay paired: the first TearDown closes the test's own SetUp, and the last SetUp is
        // closed when the test ends.
        TearDown();
        SetUp();
        trace.clear();
        ApplicationContext::DeviceServices services;
        services.saveStore = StoreOfPlayerAt(c.loadLevelIndex);
        // Has to come after TearDown, which hands in empty services, and before Boot, which reads
        // them.
        ApplicationContext::HandIn(services);
        ASSERT_TRUE(Boot());
        Frames(6);
        EXPECT_EQ(SceneOrder(), c.scenes);
    }
}

TEST_F(StartUpTest, SharedBindingsComeInTableOrderAndReachLaterContexts) {
    Trace types;
    for (const auto& row : ApplicationContext::CrossContextRows()) {
        types.emplace_back(row.type);
    }
    // The whole list is compared in order, so adding, removing or moving a shared binding means
    // changing it here as well.
    EXPECT_EQ(types, (Trace{"IIAPModel",
                            "IGlobalModel",
                            "ModelSignals",
                            "LevelSignals",
                            "UISignals",
                            "IGameModel",
                            "IPlayerModel",
                            "ILevelConfigDataModel",
                            "IEntityDataModel",
                            "IRuntimeHqModel",
                            "IAPSignals",
                            "ScreenSignals",
                            "GlobalSignals",
                            "AdSignals",
                            "LoadingScreenSignals",
                            "AdIdleService",
                            "AbTestService",
                            "EquipmentService",
                            "CurrencyService",
                            "TimedChestDataService",
                            "LevelDataService",
                            "TimedClaimService",
                            "ShopDataService",
                            "ShopService",
                            "NoAdsDisplayConfigService",
                            "TimedChestService",
                            "SRLobbyDebuggerModel",
                            "IUpdateProvider",
                            "AdService"}));

    const auto context = Boot();
    ASSERT_TRUE(context);
    // The service was injected with the very player model the context holds, not a second one.
    EXPECT_EQ(context->playerModel, context->abTestService->playerModel.get());
    // A later context binding the same types again gets the instances made here.
    auto later = MVCContext::Create<TestContext<2>>(GameObject::Create("Later"));
    InjectionBinder& own = later->binder();
    BindingExtension::BindCrossContextSingleton<IIAPModel, IAPModel>(own);
    BindingExtension::BindCrossContextSingleton<IPlayerModel, PlayerModel>(own);
    BindingExtension::BindCrossContextSingleton<CurrencyService>(own);
    BindingExtension::BindCrossContextSingleton<AdService>(own);
    InjectionBinder& first = *context->injectionBinder();
    EXPECT_EQ(own.GetInstance<IIAPModel>(), first.GetInstance<IIAPModel>());
    EXPECT_EQ(own.GetInstance<IPlayerModel>(), context->playerModel);
    EXPECT_EQ(own.GetInstance<CurrencyService>(), first.GetInstance<CurrencyService>());
    EXPECT_EQ(own.GetInstance<AdService>(), first.GetInstance<AdService>());
    // The later context never binds GlobalSignals itself, so this one is found through the shared
    // bindings alone.
    EXPECT_EQ(own.GetInstance<GlobalSignals>(), context->globalSignals);
    EXPECT_EQ(first.GetInstance<SRLobbyDebuggerModel>()->currencyService.get(),
              first.GetInstance<CurrencyService>());
}

// Lists the type records of the given commands in the order written. They are compared by address,
// which works because a command class has a single record.
template <class... C>
std::vector<const CommandType*> Commands() {
    return {&CommandTypeOf<C>()...};
}

TEST_F(StartUpTest, SignalRowsRunTheirCommandsInOrder) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    IAPSignals& iap = *context->iapSignals;
    GlobalSignals& global = *context->globalSignals;
    using Banner = CheckIfBannerShouldBeHiddenCommand;
    // Each row pairs a signal with the commands bound to it, in running order. An empty list still
    // expects a binding to exist, only with no commands in it.
    const std::vector<std::pair<SignalBase*, std::vector<const CommandType*>>> rows{
        {&iap.PurchaseNoAds, Commands<PurchaseNoAdsCommand>()},
        {&iap.RestorePurchasesOnIos, Commands<PurchaseLayerRestoreCommand, Banner>()},
        {&iap.HandleRestoredPurchaseData, Commands<PurchaseLayerRestoredProductsCommand, Banner>()},
        {&iap.UpdatedPurchases, Commands<Banner>()},
        {&iap.Initialized, Commands<Banner>()},
        {&iap.OnPurchaseClick, Commands<HandlePurchaseClickCommand>()},
        {&iap.PurchaseShopPack, Commands<PurchaseShopPackCommand>()},
        {&iap.PurchaseShopOffer, Commands<PurchaseShopOfferCommand>()},
        {&iap.OnBuyProduct, Commands<PurchaseLayerBuyCommand>()},
        {&context->adSignals->ShowRewarded, Commands<ShowRewardedCommand>()},
        {&global.RewardedReduceChestCost, Commands<RewardedReduceChestCost>()},
        {&global.RewardedTimedClaim, Commands<RewardedTimedClaimCommand>()},
        {&global.RewardedTimedClaimSuccess, {}},
        {&global.RewardedBoostChestReward, Commands<RewardedBoostRewardCommand>()},
        {&global.RewardedOpenChestNow, Commands<RewardedOpenChestNowCommand>()},
        {&global.UpdateVisuals, Commands<UpdateVisualEventCommand>()},
        {&global.OnApplicationInitialized,
         Commands<SROptionsModelRegisterCommand<SRLobbyDebuggerModel>, InterOpenUpdater>()},
        {&global.OnStatChange, {}},
        {&global.ItemEquipped, {}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Counts from one, so a failure names the row as counted from the top of the table.
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const auto binding = context->commandBinder->GetBinding(*rows[i].first);
        ASSERT_TRUE(binding);
        EXPECT_EQ(binding->commands(), rows[i].second);
        EXPECT_FALSE(binding->isSequence());
    }

    // An empty row leaves the signal to its own listeners.
    int heard = 0;
    global.ItemEquipped.AddListener([&](EquipmentType) { ++heard; });
    global.ItemEquipped.Dispatch(EquipmentType::Helmet);
    EXPECT_EQ(heard, 1);
}

TEST_F(StartUpTest, StorePurchasesAreBoughtAndRestoredThroughThePurchaseLayer) {
    auto layer = std::make_shared<LocalPurchaseLayer>(
        LocalPurchaseLayer::Options{.initSeconds = 0.0, .purchaseSeconds = 0.05}, nullptr);
    // Put in place before Boot, because the store starts along with the game.
    Sdk::SetPurchases(layer);
    PurchaseCommand::pricingGroupSource = [] { return 0; };
    const auto context = Boot();
    ASSERT_TRUE(context);
    int ready = 0;
    context->iapSignals->Initialized.AddListener([&] { ++ready; });
    Frames(3);
    EXPECT_EQ(ready, 1) << "the store starts with the game";
    auto model = context->injectionBinder()->GetInstance<IIAPModel>();
    int updates = 0;
    context->iapSignals->UpdatedPurchases.AddListener([&] { ++updates; });

    context->iapSignals->PurchaseNoAds.Dispatch("main");
    // The dispatch only begins the purchase. It takes 0.05 s in this layer, so the model shows it
    // in progress until the frames below have passed that time.
    EXPECT_TRUE(model->IsLastPurchaseInProgress());
    Frames(10);
    EXPECT_TRUE(model->HasNoAdsPurchased());
    EXPECT_FALSE(model->IsLastPurchaseInProgress());
    EXPECT_EQ(updates, 1);

    // A reinstall: the store still knows the purchase.
    model->SetNoAdsPurchased(false);
    // Only the model forgot the purchase; the layer object is still the same one. The restore sets
    // the flag again and reports a second update.
    context->iapSignals->RestorePurchasesOnIos.Dispatch();
    Frames(10);
    EXPECT_TRUE(model->HasNoAdsPurchased());
    EXPECT_EQ(updates, 2);
}

TEST_F(StartUpTest, ARewardedTimedClaimPaidWithACouponReachesTheShop) {
    const auto context = Boot();
    ASSERT_TRUE(context);
    Frames(3);
    auto model = context->injectionBinder()->GetInstance<IIAPModel>();
    model->SetVideoCouponCount(1);
    Trace granted;
    context->globalSignals->RewardedTimedClaimSuccess.AddListener(
        [&](const ProductItem& item) { granted.push_back(std::to_string(item.Amount)); });

    const ProductItem bucks{ProductType::Bucks, 50, std::nullopt, std::string()};
    context->globalSignals->RewardedTimedClaim.Dispatch(bucks);
    // Checked with no frame in between: with a coupon in hand the claim is granted within the
    // dispatch itself, and the count goes from 1 to 0.
    EXPECT_EQ(granted, (Trace{"50"}));
    EXPECT_EQ(model->GetVideoCouponCount(), 0);

    // No coupon left and no video ready: nothing is granted.
    context->globalSignals->RewardedTimedClaim.Dispatch(bucks);
    // Still the single entry from the first claim; a second grant would have made it two.
    EXPECT_EQ(granted, (Trace{"50"}));
}

}  // namespace
}  // namespace sv::test
