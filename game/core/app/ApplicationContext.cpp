/*
 * Builds the shared object graph of the run and takes the game from bare bindings to its first
 * scenes. Mapping goes in three steps: device services, the table of shared types, then the
 * signal-to-command rows, which dereference signal objects the table stored in the context. Launch
 * needs that mapping finished; it starts the purchase layer and then a start-up coroutine that
 * waits, opens scenes and announces the initialized application. Scene handlers added by the
 * coroutine publish and withdraw two scene behaviours, and OnRemove takes the handlers off again.
 */
#include "game/core/app/ApplicationContext.h"

#include <exception>
#include <stdexcept>

#include "framework/screen/ScreenSignals.h"
#include "framework/update/UpdateProvider.h"
#include "game/core/app/SceneBehaviours.h"
#include "game/core/debug/SRLobbyDebuggerModel.h"
#include "game/core/debug/SROptionsModelRegisterCommand.h"
#include "game/data/models/EntityDataModel.h"
#include "game/data/models/GameModel.h"
#include "game/data/models/GlobalModel.h"
#include "game/data/models/IAPModel.h"
#include "game/data/models/LevelConfigDataModel.h"
#include "game/data/models/LevelDataService.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/models/RuntimeHqModel.h"
#include "game/data/services/AdService.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/meta/shop/NoAdsDisplayConfigService.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/meta/shop/ShopService.h"
#include "game/meta/chests/TimedChestDataService.h"
#include "game/meta/chests/TimedChestService.h"
#include "game/meta/shop/TimedClaimService.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/gameplay/meta/UpdateVisualEventCommand.h"
#include "game/services/ads/CheckIfBannerShouldBeHiddenCommand.h"
#include "game/services/ads/InterOpenUpdater.h"
#include "game/services/ads/RewardedBoostRewardCommand.h"
#include "game/services/ads/RewardedOpenChestNowCommand.h"
#include "game/services/ads/RewardedReduceChestCost.h"
#include "game/services/ads/RewardedTimedClaimCommand.h"
#include "game/services/ads/ShowRewardedCommand.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/frontends/ZelMaxInitializer.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "game/services/purchase/HandlePurchaseClickCommand.h"
#include "game/services/purchase/PendingPurchaseHandler.h"
#include "game/services/purchase/PurchaseLayerBuyCommand.h"
#include "game/services/purchase/PurchaseLayerRestoreCommand.h"
#include "game/services/purchase/PurchaseLayerRestoredProductsCommand.h"
#include "game/services/purchase/PurchaseNoAdsCommand.h"
#include "game/services/purchase/PurchaseShopOfferCommand.h"
#include "game/services/purchase/PurchaseShopPackCommand.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/QualitySettings.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/MemorySaveStore.h"
#include "platform/store/Pcg32Random.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

using BX = BindingExtension;

// Publishes the behaviour T of the scene's root object `objectName` to every context and
// injects it, unless a live one is published already.
template <class T>
void InjectRenderTextureScene(InjectionBinder& binder, Scene scene, std::string_view objectName) {
    // Both tests are needed, since a binding can outlast the object its Ref points to; an empty
    // Ref falls through to the search.
    if (binder.GetBinding<Ref<T>>() && binder.GetInstance<Ref<T>>()) {
        return;
    }
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() != objectName) {
            continue;
        }
        if (T* behaviour = root->GetComponent<T>()) {
            // A stale binding goes first, so that the new Ref does not meet an old one for the
            // same type.
            binder.Unbind<Ref<T>>();
            BX::BindCrossContextSingleton<Ref<T>>(binder, Ref<T>(behaviour));
            binder.Inject(*behaviour);
        }
        // The first root with the name ends the search even when it has no T; nothing is bound
        // then, and an earlier binding stays as it was.
        return;
    }
}

}  // namespace

// Both handlers capture a raw this, so they must be off the scene events before the context goes
// away.
void ApplicationContext::OnRemove() {
    SceneManager::sceneLoaded().Remove(sceneLoadedToken_);
    SceneManager::sceneUnloaded().Remove(sceneUnloadedToken_);
    sceneLoadedToken_ = 0;
    sceneUnloadedToken_ = 0;
    MVCContext::OnRemove();
}

// The order is fixed: MapSignalRows dereferences iapSignals, globalSignals and adSignals, which
// the table rows fill.
void ApplicationContext::mapBindings() {
    MVCContext::mapBindings();
    MapDeviceServices();
    MapCrossContextBindings();
    MapSignalRows();
}

// Each service falls back on its own, so a partly filled hand-in is fine. The handed-in set is
// static and read here, so HandIn must run before this context maps its bindings.
void ApplicationContext::MapDeviceServices() {
    InjectionBinder& binder = *injectionBinder();
    const DeviceServices& given = handedIn_;
    BX::BindCrossContextSingleton<ISaveStore>(
        binder, given.saveStore ? given.saveStore : std::make_shared<MemorySaveStore>());
    BX::BindCrossContextSingleton<IPlayerPrefs>(
        binder, given.prefs ? given.prefs : std::make_shared<MemoryPlayerPrefs>());
    BX::BindCrossContextSingleton<IClock>(
        binder, given.clock ? given.clock : std::make_shared<SystemClock>());
    BX::BindCrossContextSingleton<IRandom>(
        binder, given.random ? given.random : std::make_shared<Pcg32Random>());
    // A second IRandom under a name, so that both streams live in one binder. The fallback is a
    // fresh generator, not the unnamed one: with random handed in and metaRandom null, the unnamed
    // binding gets the given source and this one its own Pcg32Random.
    binder.Bind<IRandom>()
        .ToValue(given.metaRandom ? given.metaRandom : std::make_shared<Pcg32Random>())
        .ToName(EquipmentService::kRandomStream)
        .ToSingleton()
        .CrossContext();
}

const std::vector<ApplicationContext::CrossContextRow>& ApplicationContext::CrossContextRows() {
    using C = ApplicationContext;
    using B = InjectionBinder;
    // Built on the first call and shared by later ones. The lambdas capture nothing, which lets
    // them convert to the row's plain function pointer; the context comes in as an argument, so
    // the static table is not tied to one context.
    static const std::vector<CrossContextRow> rows{
        {"IIAPModel", [](C&, B& b) { BX::BindCrossContextSingleton<IIAPModel, IAPModel>(b); }},
        {"IGlobalModel",
         [](C&, B& b) { BX::BindCrossContextSingleton<IGlobalModel, GlobalModel>(b); }},
        {"ModelSignals", [](C&, B& b) { BX::BindCrossContextSingleton<ModelSignals>(b); }},
        {"LevelSignals", [](C&, B& b) { BX::BindCrossContextSingleton<LevelSignals>(b); }},
        {"UISignals", [](C&, B& b) { BX::BindCrossContextSingleton<UISignals>(b); }},
        {"IGameModel", [](C&, B& b) { BX::BindCrossContextSingleton<IGameModel, GameModel>(b); }},
        {"IPlayerModel",
         [](C& c, B& b) {
             // The Instance form hands the object back, so a row can keep it in the context for
             // use without asking the binder again.
             c.playerModel = BX::BindCrossContextSingletonInstance<IPlayerModel, PlayerModel>(b);
         }},
        {"ILevelConfigDataModel",
         [](C&, B& b) {
             BX::BindCrossContextSingleton<ILevelConfigDataModel, LevelConfigDataModel>(b);
         }},
        {"IEntityDataModel",
         [](C&, B& b) { BX::BindCrossContextSingleton<IEntityDataModel, EntityDataModel>(b); }},
        {"IRuntimeHqModel",
         [](C&, B& b) { BX::BindCrossContextSingleton<IRuntimeHqModel, RuntimeHqModel>(b); }},
        {"IAPSignals",
         [](C& c, B& b) { c.iapSignals = BX::BindCrossContextSingletonInstance<IAPSignals>(b); }},
        {"ScreenSignals", [](C&, B& b) { BX::BindCrossContextSingleton<ScreenSignals>(b); }},
        {"GlobalSignals",
         [](C& c, B& b) {
             c.globalSignals = BX::BindCrossContextSingletonInstance<GlobalSignals>(b);
         }},
        {"AdSignals",
         [](C& c, B& b) { c.adSignals = BX::BindCrossContextSingletonInstance<AdSignals>(b); }},
        {"LoadingScreenSignals",
         [](C&, B& b) { BX::BindCrossContextSingletonInstance<LoadingScreenSignals>(b); }},
        {"AdIdleService",
         [](C& c, B& b) {
             c.adIdleService = BX::BindCrossContextSingletonInstance<AdIdleService>(b);
         }},
        {"AbTestService",
         [](C& c, B& b) {
             c.abTestService = BX::BindCrossContextSingletonInstance<AbTestService>(b);
         }},
        {"EquipmentService", [](C&, B& b) { BX::BindCrossContextSingleton<EquipmentService>(b); }},
        {"CurrencyService", [](C&, B& b) { BX::BindCrossContextSingleton<CurrencyService>(b); }},
        {"TimedChestDataService",
         [](C&, B& b) { BX::BindCrossContextSingleton<TimedChestDataService>(b); }},
        {"LevelDataService", [](C&, B& b) { BX::BindCrossContextSingleton<LevelDataService>(b); }},
        {"TimedClaimService",
         [](C&, B& b) { BX::BindCrossContextSingleton<TimedClaimService>(b); }},
        {"ShopDataService", [](C&, B& b) { BX::BindCrossContextSingleton<ShopDataService>(b); }},
        {"ShopService", [](C&, B& b) { BX::BindCrossContextSingleton<ShopService>(b); }},
        {"NoAdsDisplayConfigService",
         [](C&, B& b) { BX::BindCrossContextSingleton<NoAdsDisplayConfigService>(b); }},
        {"TimedChestService",
         [](C&, B& b) { BX::BindCrossContextSingleton<TimedChestService>(b); }},
        {"SRLobbyDebuggerModel",
         [](C&, B& b) { BX::BindCrossContextSingleton<SRLobbyDebuggerModel>(b); }},
        {"IUpdateProvider",
         [](C&, B& b) { BX::BindCrossContextSingleton<IUpdateProvider, UpdateProvider>(b); }},
        {"AdService", [](C&, B& b) { BX::BindCrossContextSingleton<AdService>(b); }},
    };
    return rows;
}

void ApplicationContext::MapCrossContextBindings() {
    InjectionBinder& binder = *injectionBinder();
    // A new shared type needs only a row in the table, unless this class uses the object itself;
    // then the row must also store it.
    for (const CrossContextRow& row : CrossContextRows()) {
        row.bind(*this, binder);
    }
}

void ApplicationContext::MapSignalRows() {
    IMVCCommandBinder& commands = *commandBinder;
    IAPSignals& iap = *iapSignals;
    GlobalSignals& global = *globalSignals;
    commands.Bind(iap.PurchaseNoAds).To<PurchaseNoAdsCommand>();
    // The banner check hangs on four purchase signals: this request, the restored data, updated
    // purchases and the ready store. The last one is dispatched from StartPurchaseLayer.
    commands.Bind(iap.RestorePurchasesOnIos)
        .To<PurchaseLayerRestoreCommand>()
        .To<CheckIfBannerShouldBeHiddenCommand>();
    commands.Bind(iap.HandleRestoredPurchaseData)
        .To<PurchaseLayerRestoredProductsCommand>()
        .To<CheckIfBannerShouldBeHiddenCommand>();
    commands.Bind(iap.UpdatedPurchases).To<CheckIfBannerShouldBeHiddenCommand>();
    commands.Bind(iap.Initialized).To<CheckIfBannerShouldBeHiddenCommand>();
    commands.Bind(iap.OnPurchaseClick).To<HandlePurchaseClickCommand>();
    commands.Bind(iap.PurchaseShopPack).To<PurchaseShopPackCommand>();
    commands.Bind(iap.PurchaseShopOffer).To<PurchaseShopOfferCommand>();
    commands.Bind(iap.OnBuyProduct).To<PurchaseLayerBuyCommand>();
    commands.Bind(adSignals->ShowRewarded).To<ShowRewardedCommand>();
    commands.Bind(global.RewardedReduceChestCost).To<RewardedReduceChestCost>();
    commands.Bind(global.RewardedTimedClaim).To<RewardedTimedClaimCommand>();
    // Their listeners are the meta-game's own; no command runs for them.
    commands.Bind(global.RewardedTimedClaimSuccess);
    commands.Bind(global.RewardedBoostChestReward).To<RewardedBoostRewardCommand>();
    commands.Bind(global.RewardedOpenChestNow).To<RewardedOpenChestNowCommand>();
    commands.Bind(global.UpdateVisuals).To<UpdateVisualEventCommand>();
    // Dispatched near the end of InitializeGame, so a start-up that throws earlier does not reach
    // these two commands.
    commands.Bind(global.OnApplicationInitialized)
        .To<SROptionsModelRegisterCommand<SRLobbyDebuggerModel>>()
        .To<InterOpenUpdater>();
    // Bound without a command, like RewardedTimedClaimSuccess above.
    commands.Bind(global.OnStatChange);
    commands.Bind(global.ItemEquipped);
}

// The GetInstance results are dropped: the calls matter because they make the singletons exist now
// instead of at first use. They come before the purchase layer, so the shop is there before the
// store is asked to start.
void ApplicationContext::Launch() {
    MVCContext::Launch();
    Application::SetTargetFrameRate(60);
    if (Application::isMobilePlatform()) {
        QualitySettings::SetVSyncCount(0);
    }
    Input::SetMultiTouchEnabled(false);
    // Every item id's slot is known before the first grant or item icon needs it.
    injectionBinder()->GetInstance<EquipmentService>();
    // The shop hears every store purchase and watched claim from the start, and the timed
    // claims watch their windows.
    injectionBinder()->GetInstance<TimedClaimService>();
    injectionBinder()->GetInstance<ShopService>();
    StartPurchaseLayer();
    // Launch does not await the coroutine and returns while it may still be waiting. The task is
    // tied to this context through a weak pointer, and it reports its own failures because its
    // result is not taken.
    InitializeGame().TieTo(weak_from_this()).Forget();
}

void ApplicationContext::StartPurchaseLayer() {
    // What an earlier run was paid for but never finished comes again once the store is ready.
    pendingPurchases_ = std::make_shared<PendingPurchaseHandler>();
    injectionBinder()->Inject(*pendingPurchases_);
    // Registered before Initialize, so that a purchase reported while the store starts already
    // finds its handler.
    Sdk::purchases().SetPendingPurchaseHandler(
        [handler = std::weak_ptr(pendingPurchases_)](const PurchaseOutcome& outcome) {
            // The context owns the handler and the callback holds it weakly; once the handler is
            // gone, the lock fails and the callback does nothing.
            if (const auto pending = handler.lock()) {
                pending->Handle(outcome);
            }
        });
    // The store starts with the game; the purchase rows hear when it is ready.
    Sdk::purchases().Initialize([signals = iapSignals](bool ready) {
        if (ready) {
            signals->Initialized.Dispatch();
        }
    });
}

// A std::exception from any step, also after a resume, ends in the catch below: the remaining
// steps are skipped and the earlier ones are not undone.
Task<> ApplicationContext::InitializeGame() {
    try {
        if (failNextStartUp) {
            // Cleared before the throw, so one request fails one start-up and the next runs
            // normally.
            failNextStartUp = false;
            throw std::runtime_error("start-up failure asked for");
        }
        ZelOfflineDetection::Start();
        // The handlers go on before the first LoadScene; otherwise the world map or the studio
        // could load without its behaviour being published.
        sceneLoadedToken_ = SceneManager::sceneLoaded().Add(
            [this](Scene scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
        sceneUnloadedToken_ =
            SceneManager::sceneUnloaded().Add([this](Scene scene) { OnSceneUnloaded(scene); });
        // No scene is requested until the initializer reports ready. If it already has, the
        // coroutine goes on without this wait.
        if (!ZelMaxInitializer::Initialized()) {
            co_await Async::WaitUntil([] { return ZelMaxInitializer::Initialized(); });
        }
        SceneManager::LoadScene(kUiScene, LoadSceneMode::Single);
        // Unlocked, the requests are UIRoot, WorldMap, Studio, Lobby; locked, they are UIRoot,
        // MainScene. Studio and Lobby load additively so that they join WorldMap instead of
        // replacing it.
        if (abTestService->IsLobbyUnlocked()) {
            SceneManager::LoadScene(kWorldMapScene, LoadSceneMode::Single);
            SceneManager::LoadScene(kStudioScene, LoadSceneMode::Additive);
            SceneManager::LoadScene(kLobbyScene, LoadSceneMode::Additive);
        } else {
            SceneManager::LoadScene(kBattleScene, LoadSceneMode::Single);
        }
        // The signal goes out a frame after the loads are requested, and the idle service starts
        // after the dispatch.
        co_await Async::NextFrame();
        globalSignals->OnApplicationInitialized.Dispatch();
        adIdleService->Initialize();
    } catch (const std::exception& e) {
        // The flag is static, so it outlasts this context until ResetStartUpFailure clears it. A
        // failure made with failNextStartUp is reported as "Start-up: start-up failure asked for".
        startUpFailed_ = true;
        Debug::LogException(e, "Start-up");
        TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Critical,
                                         std::string("Start-up: ") + e.what());
    }
}

// Scenes other than these two are ignored. The root object's name can differ from the scene's: in
// "Studio" the search is for "3dStudio".
void ApplicationContext::OnSceneLoaded(Scene scene, LoadSceneMode) {
    if (scene.name() == kWorldMapScene) {
        InjectRenderTextureScene<WorldMapLoader>(*crossContextBinder(), scene, "WorldMapLoader");
    } else if (scene.name() == kStudioScene) {
        InjectRenderTextureScene<StudioWindow>(*crossContextBinder(), scene, "3dStudio");
    }
}

// Without this the shared binding would keep a Ref to an object that went with its scene. The next
// load publishes a new one.
void ApplicationContext::OnSceneUnloaded(Scene scene) {
    if (scene.name() == kWorldMapScene) {
        crossContextBinder()->Unbind<Ref<WorldMapLoader>>();
    } else if (scene.name() == kStudioScene) {
        crossContextBinder()->Unbind<Ref<StudioWindow>>();
    }
}

// Like the focus and quit relays, this uses globalSignals unchecked, so the bindings must be
// mapped before a notice arrives.
void ApplicationContext::OnApplicationPause(bool isPaused) {
    globalSignals->OnApplicationPause.Dispatch(isPaused);
}

void ApplicationContext::OnApplicationFocus(bool hasFocus) {
    // Only the loss of focus is passed on: false dispatches false, true dispatches nothing.
    // Listeners cannot learn from this signal that focus came back, whereas pause relays both
    // values.
    if (!hasFocus) {
        globalSignals->OnApplicationFocus.Dispatch(false);
    }
}

void ApplicationContext::OnApplicationQuit() {
    globalSignals->OnApplicationExit.Dispatch();
}

}  // namespace sv
