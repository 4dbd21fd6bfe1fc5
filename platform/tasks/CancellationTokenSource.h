#pragma once

#include <memory>
#include <vector>

#include "platform/tasks/CancellationToken.h"

namespace sv {

// Cancels its tokens on request, after a delay on the main loop, or when any token it is
// linked to is cancelled. Destroying a source does not cancel its tokens.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    // A source cancelled as soon as any of `tokens` is (at once if one already is).
    static CancellationTokenSource CreateLinkedTokenSource(
        const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->canceled(); }
    void Cancel() { state_->Cancel(); }
    // Cancels after `milliseconds` of game time (or real time); a later call replaces the timer.
    void CancelAfter(int milliseconds, bool ignoreTimeScale = false);

private:
    void StopTimer();

    std::shared_ptr<CancellationState> state_;
    std::vector<CancellationTokenRegistration> links_;
    std::shared_ptr<CancellationState> timerStop_;
};

}  // namespace sv
