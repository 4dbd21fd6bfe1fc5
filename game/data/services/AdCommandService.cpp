/*
 * Runs the timed quick-break check as a detached coroutine steered by a cancellation source.
 * Starting a check first cancels the one before, so cts belongs to the latest. The last enemy
 * flag, disposal and destruction all end it through Cancel.
 */
#include "game/data/services/AdCommandService.h"

#include "game/data/vo/InterstitialRequest.h"
#include "game/services/frontends/AbTestKeys.h"
#include "game/services/frontends/RemoteConfigVars.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"

namespace sv {

AdCommandService::~AdCommandService() { Cancel(); }

void AdCommandService::Instantiate() {
    gameplaySignals->OnLastEnemyFlagCaptured.AddListener(this, &AdCommandService::Cancel);
    listening_ = true;
}

void AdCommandService::Cancel() {
    // Moving the source out empties cts before any waiter is woken, so a Cancel re-entered from
    // there finds nothing to do.
    if (const auto source = std::move(cts)) {
        source->Cancel();
    }
    cts.reset();
}

void AdCommandService::Dispose() {
    if (listening_ && gameplaySignals.get()) {
        gameplaySignals->OnLastEnemyFlagCaptured.RemoveListener(this, &AdCommandService::Cancel);
    }
    listening_ = false;
    disposed_ = true;
    Cancel();
}

Task<> AdCommandService::CheckInterstitial() {
    if (abTestService->InterstitialTrigger() != StringHash(AbTestKeys::TIME)) {
        return Task<>();
    }
    // Ownership counts only once the store is ready; before that the check starts anyway, and
    // ShouldShowInter asks both again.
    if (iapModel->IsInitialized() && iapModel->HasNoAdsPurchased()) {
        return Task<>();
    }
    if (playerModel->currentLevelIndex() < RemoteConfigVars::ads_int_min_level) {
        return Task<>();
    }
    Cancel();
    cts = std::make_shared<CancellationTokenSource>();
    return Check(cts->Token(), gameplaySignals.get(), adService.get(),
                 Time::unscaledTime() + static_cast<float>(kStartSeconds));
}

// Holds its own collaborators: it runs on after the call that started it, until cancelled.
Task<> AdCommandService::Check(CancellationToken token, std::shared_ptr<GameplaySignals> gameplay,
                               std::shared_ptr<AdService> ads, float due) {
    bool startChecking = false;
    while (!token.IsCancellationRequested()) {
        if (startChecking && ads->ShouldShowInter()) {
            const auto request = std::make_shared<InterstitialRequest>();
            gameplay->SpawnAdDropBox.Dispatch(request);
            const Task<> finished = Async::WaitUntil([request] { return request->Finished; },
                                                     FramePhase::Update, token);
            co_await finished;
        }
        // Set after the ask, so the first request comes one poll late: with due at 102, a pass at
        // 102.5 sets it and the pass near 103.5 asks.
        startChecking = due < Time::unscaledTime();
        const Task<> poll = Async::Delay(kPollMilliseconds, token);
        co_await poll;
    }
}

}  // namespace sv
