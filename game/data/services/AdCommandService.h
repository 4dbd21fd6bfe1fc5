#pragma once

#include <memory>

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/services/AbTestService.h"
#include "game/data/services/AdService.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/Task.h"

namespace sv {

// The level's timed quick break: from 90 s of real time after the level started, once a
// second of game time, it asks for a break whenever the interstitial rules allow one, and
// waits for that break to finish before it asks again. One check runs at a time.
class AdCommandService : public Injectable,
                         public std::enable_shared_from_this<AdCommandService> {
public:
    static constexpr int kStartSeconds = 90;
    static constexpr int kPollMilliseconds = 1000;

    Inject<IIAPModel> iapModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<AbTestService> abTestService{this};
    Inject<AdService> adService{this};

    ~AdCommandService() override;

    // Starts the level's check (ending an earlier one); done at once when no check applies.
    virtual Task<> CheckInterstitial();
    // Ends the running check.
    void Cancel();
    // The battle scene goes: no more checks heard or run.
    virtual void Dispose();
    int GetStartTime() const { return kStartSeconds; }
    bool disposed() const { return disposed_; }

protected:
    void PostConstruct() override { Instantiate(); }

private:
    void Instantiate();
    static Task<> Check(CancellationToken token, std::shared_ptr<GameplaySignals> gameplay,
                        std::shared_ptr<AdService> ads, float due);

    std::shared_ptr<CancellationTokenSource> cts;
    bool listening_ = false;
    bool disposed_ = false;
};

}  // namespace sv
