/*
 * Owns a cancellation state and the two things that can trigger it besides a direct call: links to
 * other tokens and a delay timer. Both reach the state through weak pointers, so neither keeps it
 * alive. The timer has a second state of its own, used just to stop it.
 */
#include "platform/tasks/CancellationTokenSource.h"

#include "platform/tasks/Async.h"

namespace sv {

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    // A moved-from source has no state and no timer to stop.
    if (state_) {
        StopTimer();
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource source;
    for (const auto& token : tokens) {
        std::weak_ptr<CancellationState> target = source.state_;
        // An already cancelled token runs this lambda inside Register, so the source is then
        // returned cancelled.
        source.links_.push_back(token.Register([target] {
            if (auto state = target.lock()) {
                state->Cancel();
            }
        }));
    }
    return source;
}

void CancellationTokenSource::CancelAfter(int milliseconds, bool ignoreTimeScale) {
    if (state_->canceled()) {
        return;
    }
    // The old timer goes first: after calls with 1000 and then 500, just the 500 can still fire.
    StopTimer();
    timerStop_ = std::make_shared<CancellationState>();
    auto timer = Async::Delay(milliseconds, ignoreTimeScale, FramePhase::Update,
                              CancellationToken(timerStop_));
    std::weak_ptr<CancellationState> target = state_;
    TaskStateBase* timerState = timer.state().get();
    timerState->Then([target, timerState] {
        // A timer ended by StopTimer also gets here, but not as Succeeded, so it leaves the target
        // alone.
        if (timerState->status() != TaskStatus::Succeeded) {
            return;
        }
        if (auto state = target.lock()) {
            state->Cancel();
        }
    });
}

void CancellationTokenSource::StopTimer() {
    if (timerStop_) {
        timerStop_->Cancel();
        timerStop_.reset();
    }
}

}  // namespace sv
