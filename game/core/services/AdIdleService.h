#pragma once

#include <memory>
#include <optional>

#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// Shows an interstitial once the player has left the game alone for 30 s of real time, in
// the lobby and in levels alike; it skips the interstitial rules. It watches for the whole
// run and stops only when no-ads is owned.
class AdIdleService : public Injectable, public std::enable_shared_from_this<AdIdleService> {
public:
    static constexpr const char* kPlacement = "user_idle";
    static constexpr float idle_time = 30.0f;

    Inject<IIAPModel> iapModel{this};
    Inject<GlobalSignals> globalSignals{this};

    ~AdIdleService() override;

    virtual void Initialize();
    void SetPause(bool paused);
    void Dispose();

    bool initialized() const { return initialized_; }
    // The watcher runs (started and not ended).
    bool isWatching() const { return watching_ && !watching_->IsCompleted(); }

private:
    // What the watcher shares with the service; the watcher may outlive it.
    struct Watch {
        std::shared_ptr<IIAPModel> iap;
        bool pause = false;
        float lastActionTime = 0.0f;
    };

    static Task<> Watcher(std::shared_ptr<Watch> watch, CancellationToken token);
    static bool NoAdsOwned(IIAPModel& iap);
    static bool PlayerIsBusy(const Watch& watch);

    int default_idle = 30;
    int remote_idle = -1;
    std::shared_ptr<Watch> watch_;
    CancellationTokenSource cts;
    std::optional<Task<>> watching_;
    bool initialized_ = false;
    bool listening_ = false;
};

}  // namespace sv
