#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/context/MVCContext.h"
#include "game/core/services/AdIdleService.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/IClock.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/IRandom.h"
#include "platform/store/ISaveStore.h"
#include "platform/tasks/Task.h"

namespace sv {

class PendingPurchaseHandler;

// The first context of the run and the shared parent of all others: binds what every scene
// uses, opens the UI scene and then the battle or the lobby, and relays the application's
// pause, focus and quit.
class ApplicationContext : public MVCContext {
public:
    // What the bootstrap hands in before the start scene loads: the device's save store and
    // preferences, the wall clock and the random source. What is not handed in is made in
    // memory (tests), with the system clock.
    struct DeviceServices {
        std::shared_ptr<ISaveStore> saveStore;
        std::shared_ptr<IPlayerPrefs> prefs;
        std::shared_ptr<IClock> clock;
        std::shared_ptr<IRandom> random;
        // The meta-game's draws (chest rolls, equipment drops), a stream of their own.
        std::shared_ptr<IRandom> metaRandom;
    };
    static void HandIn(DeviceServices services) { handedIn_ = std::move(services); }

    // One shared binding of the table, by the name of the type asked for.
    struct CrossContextRow {
        std::string_view type;
        void (*bind)(ApplicationContext& context, InjectionBinder& binder);
    };
    static const std::vector<CrossContextRow>& CrossContextRows();

    static constexpr const char* kUiScene = "UIRoot";
    static constexpr const char* kBattleScene = "MainScene";
    static constexpr const char* kWorldMapScene = "WorldMap";
    static constexpr const char* kStudioScene = "Studio";
    static constexpr const char* kLobbyScene = "Lobby";

    void Launch() override;
    // The scene handlers stop with the context.
    void OnRemove() override;

    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    // A start-up failure ends the start-up here; a headless run exits with it.
    static bool startUpFailed() { return startUpFailed_; }
    static void ResetStartUpFailure() { startUpFailed_ = false; }
    // Makes the next start-up fail at its first step (the boot's failure path).
    static inline bool failNextStartUp = false;

    std::shared_ptr<IAPSignals> iapSignals;
    std::shared_ptr<IPlayerModel> playerModel;
    std::shared_ptr<GlobalSignals> globalSignals;
    std::shared_ptr<AdSignals> adSignals;
    std::shared_ptr<AdIdleService> adIdleService;
    std::shared_ptr<AbTestService> abTestService;

protected:
    void mapBindings() override;

private:
    void MapDeviceServices();
    void MapCrossContextBindings();
    void MapSignalRows();
    void StartPurchaseLayer();
    Task<> InitializeGame();
    void OnSceneLoaded(Scene scene, LoadSceneMode mode);
    void OnSceneUnloaded(Scene scene);

    int sceneLoadedToken_ = 0;
    int sceneUnloadedToken_ = 0;
    std::shared_ptr<PendingPurchaseHandler> pendingPurchases_;
    static inline bool startUpFailed_ = false;
    static inline DeviceServices handedIn_;
};

}  // namespace sv
