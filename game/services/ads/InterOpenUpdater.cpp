/*
 * Shows a splash and then an app-open ad when the game comes back from the background. A pause
 * records whether the next return is to be skipped; the return either stops there or starts
 * ResumeRoutine, which opens the splash, waits, checks the conditions again, shows the ad and
 * restores the banner. isLastInterValidInterOpen marks a running app-open ad for the pause
 * handler, and resuming keeps a second routine from starting.
 */
#include "game/services/ads/InterOpenUpdater.h"

#include <exception>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "platform/engine/Time.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/OperationCanceledException.h"

namespace sv {

void InterOpenUpdater::OnInit() {
    BaseUpdaterCommand::OnInit();
    globalSignals->OnApplicationPause.AddListener(this, &InterOpenUpdater::OnApplicationPause);
}

void InterOpenUpdater::OnRemove() {
    globalSignals->OnApplicationPause.RemoveListener(this, &InterOpenUpdater::OnApplicationPause);
    removed = true;
    if (resumeCancellation) {
        resumeCancellation->Cancel();
    }
    HideSplashLoader();
    BaseUpdaterCommand::OnRemove();
}

// An ad the game shows itself sends it to the background and back: that return shows no
// app-open ad, and the background switch of a running app-open ad does not cancel it.
void InterOpenUpdater::OnApplicationPause(bool paused) {
    if (paused) {
        isPaused = true;
        // Sampled on the way out, because the ad or purchase may be over by the time the game
        // returns; an earlier true is kept if several pauses arrive first.
        skipNextResume = skipNextResume || AdManager::IsInterstetialVisible() ||
                         AdManager::IsIRewardedVisible() || isLastInterValidInterOpen ||
                         iapModel->IsLastPurchaseInProgress();
        if (!isLastInterValidInterOpen && resumeCancellation) {
            resumeCancellation->Cancel();
        }
        return;
    }
    if (!isPaused) {
        return;
    }
    const bool skip = skipNextResume;
    isPaused = false;
    skipNextResume = false;
    if (!skip && !resuming && CanShowInterOpen()) {
        OnApplicationResumed();
    }
}

// Asked both before the splash and after its delay, since a pause, a purchase or another ad can
// come in between.
bool InterOpenUpdater::CanShowInterOpen() {
    if (removed || isPaused || Time::timeScale() == 0.0f || isLastInterValidInterOpen) {
        return false;
    }
    if (AdManager::IsInterstetialVisible() || AdManager::IsIRewardedVisible() ||
        AdManager::debug_no_ads || iapModel->IsLastPurchaseInProgress()) {
        return false;
    }
    if (!Sdk::ads().HasUserConsent() || iapModel->HasNoAdsPurchased() ||
        !RemoteConfigVars::inter_OpenEnabled) {
        return false;
    }
    // None yet passes; a clock set backwards waits until the difference is whole again.
    if (s_lastInterOpenShownTime &&
        static_cast<float>(clock->LocalNowSeconds() - *s_lastInterOpenShownTime) <
            RemoteConfigVars::inter_OpenCooldown) {
        return false;
    }
    return AdManager::PassedTimeSinceLastInter() >= RemoteConfigVars::inter_OpenCooldownInters;
}

void InterOpenUpdater::OnApplicationResumed() {
    if (resuming) {
        return;
    }
    resuming = true;
    // A cancelled source stays cancelled, so each run gets its own.
    resumeCancellation = std::make_shared<CancellationTokenSource>();
    const auto self = std::static_pointer_cast<InterOpenUpdater>(shared_from_this());
    ResumeRoutine(self, resumeCancellation).Forget();
}

void InterOpenUpdater::ShowSplashLoader() {
    // Must be read before the hide, as HideSplashLoader puts the banner back to this value.
    wasBannerActive = AdManager::IsBannerVisible();
    AdManager::HideBanner(0.0f);
    ScreenSignalsExt::Open(*screenSignals, GameScreens::InterOpenSplash);
    loaderShowing = true;
}

void InterOpenUpdater::HideSplashLoader() {
    // Both OnRemove and the end of the routine come here; the guard keeps the second call from
    // setting the banner to a stale value.
    if (!loaderShowing) {
        return;
    }
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::InterOpenSplash);
    AdManager::SetBannerVisible(wasBannerActive, 0.0f);
    loaderShowing = false;
}

Task<> InterOpenUpdater::ResumeRoutine(std::shared_ptr<InterOpenUpdater> self,
                                       std::shared_ptr<CancellationTokenSource> source) {
    std::exception_ptr failure;
    try {
        self->ShowSplashLoader();
        const CancellationToken token = source->Token();
        const Task<> delay = Async::Delay(
            static_cast<int>(RemoteConfigVars::inter_OpenDelay * 1000.0f), token,
            /*ignoreTimeScale=*/true);
        co_await delay;
        if (self->CanShowInterOpen()) {
            // Set only after CanShowInterOpen, which refuses while it is true, and before the ad
            // opens, whose pause must already find it set.
            isLastInterValidInterOpen = true;
            // Shared with the callback, which may still fire after a cancel has ended this
            // coroutine.
            const auto closed = std::make_shared<bool>(false);
            if (AdManager::DisplayInterstitialForce(kPlacement, [closed] { *closed = true; })) {
                const Task<> adClosed =
                    Async::WaitUntil([closed] { return *closed; }, FramePhase::Update, token);
                co_await adClosed;
                AdManager::ResetLastInterShowTime(RemoteConfigVars::inter_OpenCooldownInters);
                // Taken after the ad closes, so the time spent watching doesn't count toward the
                // cooldown; when the display call returns false the old value stays.
                s_lastInterOpenShownTime = self->clock->LocalNowSeconds();
            }
        }
    } catch (const OperationCanceledException&) {
        // Sent to the background again, or the command went: end quietly.
    } catch (...) {
        // Kept and rethrown at the end, so that the cleanup below runs for failures too.
        failure = std::current_exception();
    }
    isLastInterValidInterOpen = false;
    self->HideSplashLoader();
    if (self->resumeCancellation == source) {
        self->resumeCancellation.reset();
    }
    self->resuming = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace sv
