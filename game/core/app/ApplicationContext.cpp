#include "game/core/app/ApplicationContext.h"

#include <exception>
#include <stdexcept>

#include "framework/screen/ScreenSignals.h"
#include "framework/update/UpdateProvider.h"
#include "game/core/app/SceneBehaviours.h"
#include "game/data/signals/LevelSignals.h"
#include "game/data/signals/LoadingScreenSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/UISignals.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "game/services/frontends/ZelMaxInitializer.h"
#include "game/services/frontends/ZelOfflineDetection.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/QualitySettings.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/tasks/Async.h"

namespace sv {
namespace {

using BX = BindingExtension;

// Publishes the behaviour T of the scene's root object `objectName` to every context, unless
// a live one is published already.
template <class T>
void InjectRenderTextureScene(InjectionBinder& binder, Scene scene, std::string_view objectName) {
    if (binder.GetBinding<Ref<T>>() && binder.GetInstance<Ref<T>>()) {
        return;
    }
    for (GameObject* root : scene.GetRootGameObjects()) {
        if (root->name() != objectName) {
            continue;
        }
        if (T* behaviour = root->GetComponent<T>()) {
            binder.Unbind<Ref<T>>();
            BX::BindCrossContextSingleton<Ref<T>>(binder, Ref<T>(behaviour));
        }
        return;
    }
}

}  // namespace

void ApplicationContext::OnRemove() {
    SceneManager::sceneLoaded().Remove(sceneLoadedToken_);
    SceneManager::sceneUnloaded().Remove(sceneUnloadedToken_);
    sceneLoadedToken_ = 0;
    sceneUnloadedToken_ = 0;
    MVCContext::OnRemove();
}

void ApplicationContext::mapBindings() {
    MVCContext::mapBindings();
    MapCrossContextBindings();
    MapSignalRows();
}

void ApplicationContext::MapCrossContextBindings() {
    InjectionBinder& binder = *injectionBinder();
    BX::BindCrossContextSingleton<ModelSignals>(binder);
    BX::BindCrossContextSingleton<LevelSignals>(binder);
    BX::BindCrossContextSingleton<UISignals>(binder);
    iapSignals = BX::BindCrossContextSingletonInstance<IAPSignals>(binder);
    BX::BindCrossContextSingleton<ScreenSignals>(binder);
    globalSignals = BX::BindCrossContextSingletonInstance<GlobalSignals>(binder);
    adSignals = BX::BindCrossContextSingletonInstance<AdSignals>(binder);
    BX::BindCrossContextSingletonInstance<LoadingScreenSignals>(binder);
    adIdleService = BX::BindCrossContextSingletonInstance<AdIdleService>(binder);
    abTestService = BX::BindCrossContextSingletonInstance<AbTestService>(binder);
    BX::BindCrossContextSingleton<IUpdateProvider, UpdateProvider>(binder);
}

void ApplicationContext::MapSignalRows() {
    // Their listeners are the meta-game's own; no command runs for them.
    commandBinder->Bind(globalSignals->RewardedTimedClaimSuccess);
    commandBinder->Bind(globalSignals->OnStatChange);
    commandBinder->Bind(globalSignals->ItemEquipped);
}

void ApplicationContext::Launch() {
    MVCContext::Launch();
    Application::SetTargetFrameRate(60);
    if (Application::isMobilePlatform()) {
        QualitySettings::SetVSyncCount(0);
    }
    Input::SetMultiTouchEnabled(false);
    InitializeGame().TieTo(weak_from_this()).Forget();
}

Task<> ApplicationContext::InitializeGame() {
    try {
        if (failNextStartUp) {
            failNextStartUp = false;
            throw std::runtime_error("start-up failure asked for");
        }
        ZelOfflineDetection::Start();
        sceneLoadedToken_ = SceneManager::sceneLoaded().Add(
            [this](Scene scene, LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
        sceneUnloadedToken_ =
            SceneManager::sceneUnloaded().Add([this](Scene scene) { OnSceneUnloaded(scene); });
        if (!ZelMaxInitializer::Initialized()) {
            co_await Async::WaitUntil([] { return ZelMaxInitializer::Initialized(); });
        }
        SceneManager::LoadScene(kUiScene, LoadSceneMode::Single);
        if (abTestService->IsLobbyUnlocked()) {
            SceneManager::LoadScene(kWorldMapScene, LoadSceneMode::Single);
            SceneManager::LoadScene(kStudioScene, LoadSceneMode::Additive);
            SceneManager::LoadScene(kLobbyScene, LoadSceneMode::Additive);
        } else {
            SceneManager::LoadScene(kBattleScene, LoadSceneMode::Single);
        }
        co_await Async::NextFrame();
        globalSignals->OnApplicationInitialized.Dispatch();
        adIdleService->Initialize();
    } catch (const std::exception& e) {
        startUpFailed_ = true;
        Debug::LogException(e, "Start-up");
        TarnAnalyticsWrapper::ErrorEvent(AnalyticsErrorType::Critical,
                                         std::string("Start-up: ") + e.what());
    }
}

void ApplicationContext::OnSceneLoaded(Scene scene, LoadSceneMode) {
    if (scene.name() == kWorldMapScene) {
        InjectRenderTextureScene<WorldMapLoader>(*crossContextBinder(), scene, "WorldMapLoader");
    } else if (scene.name() == kStudioScene) {
        InjectRenderTextureScene<StudioWindow>(*crossContextBinder(), scene, "3dStudio");
    }
}

void ApplicationContext::OnSceneUnloaded(Scene scene) {
    if (scene.name() == kWorldMapScene) {
        crossContextBinder()->Unbind<Ref<WorldMapLoader>>();
    } else if (scene.name() == kStudioScene) {
        crossContextBinder()->Unbind<Ref<StudioWindow>>();
    }
}

void ApplicationContext::OnApplicationPause(bool isPaused) {
    globalSignals->OnApplicationPause.Dispatch(isPaused);
}

void ApplicationContext::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        globalSignals->OnApplicationFocus.Dispatch(false);
    }
}

void ApplicationContext::OnApplicationQuit() { globalSignals->OnApplicationExit.Dispatch(); }

}  // namespace sv
