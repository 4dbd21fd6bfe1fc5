#include "game/core/services/AdIdleService.h"

#include "game/services/frontends/AdManager.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/tasks/Async.h"

namespace sv {

AdIdleService::~AdIdleService() { cts.Cancel(); }

bool AdIdleService::NoAdsOwned(IIAPModel& iap) {
    return iap.IsInitialized() && iap.HasNoAdsPurchased();
}

void AdIdleService::Initialize() {
    initialized_ = true;
    (void)default_idle;
    (void)remote_idle;
    if (NoAdsOwned(*iapModel) || watch_) {
        return;
    }
    globalSignals->OnApplicationPause.AddListener(this, &AdIdleService::SetPause);
    listening_ = true;
    watch_ = std::make_shared<Watch>(Watch{iapModel.get()});
    watching_ = Watcher(watch_, cts.Token());
    watching_->Forget();
}

// No frame runs in the background, so the watcher cannot mark the time away as busy frame by
// frame: the quiet count starts again at each switch, the return included.
void AdIdleService::SetPause(bool paused) {
    if (watch_) {
        watch_->pause = paused;
        watch_->lastActionTime = Time::unscaledTime();
    }
}

void AdIdleService::Dispose() {
    if (listening_) {
        globalSignals->OnApplicationPause.RemoveListener(this, &AdIdleService::SetPause);
        listening_ = false;
    }
    cts.Cancel();
}

// A finger or key held, a purchase or an ad on screen, the game in the background: the
// player is not idle.
bool AdIdleService::PlayerIsBusy(const Watch& watch) {
    // A finger on the screen's widgets (the stick) comes through the UI's pointers.
    return watch.pause || watch.iap->IsLastPurchaseInProgress() || Input::anyKey() ||
           EventSystem::IsPointerOverGameObject() ||
           AdManager::IsInterstetialVisible() || AdManager::IsIRewardedVisible();
}

Task<> AdIdleService::Watcher(std::shared_ptr<Watch> watch, CancellationToken token) {
    watch->lastActionTime = Time::unscaledTime();
    while (true) {
        const Task<> frame = Async::NextFrame(FramePhase::Update, token);
        co_await frame;
        if (token.IsCancellationRequested() || NoAdsOwned(*watch->iap)) {
            co_return;
        }
        if (PlayerIsBusy(*watch)) {
            watch->lastActionTime = Time::unscaledTime();
            continue;
        }
        if (Time::unscaledTime() - watch->lastActionTime <= idle_time) {
            continue;
        }
        const auto closed = std::make_shared<bool>(false);
        if (AdManager::DisplayInterstitialForce(kPlacement, [closed] { *closed = true; })) {
            const Task<> adClosed =
                Async::WaitUntil([closed] { return *closed; }, FramePhase::Update, token);
            co_await adClosed;
        }
        watch->lastActionTime = Time::unscaledTime();
    }
}

}  // namespace sv
