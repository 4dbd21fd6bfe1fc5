/*
 * Turns elapsed time into loops, progress and callbacks for one tween. Advance uses up the delay
 * and hands the rest to Goto, which starts the tween on first use, finishes each loop it passes,
 * applies the new position through the subclass and raises callbacks in order. Complete and Kill
 * reach the end through the same Goto. A callback may kill the tween, so active_ is checked again
 * before work continues after one.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/tween/TweenManager.h"

namespace sv {
namespace {

// Well below a frame, so frame times that sum to a duration in float arithmetic reach it.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

// Game code in a callback must not stop the tween clock, nor the rest of the frame.
void TweenCore::RunCallback(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogException(e, "Tween callback");
    } catch (...) {
        Debug::LogError("Tween callback: unknown exception");
    }
}

void TweenCore::SetTarget(const void* target) {
    if (listed_) {
        TweenManager::Retarget(*this, target);
    } else {
        target_ = target;
    }
}

double TweenCore::FullDuration() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(duration) * (loops == 0 ? 1 : loops);
}

void TweenCore::Advance(double deltaTime) {
    if (!active_ || !playing_) {
        return;
    }
    if (delayElapsed_ < delay) {
        delayElapsed_ += deltaTime;
        if (delayElapsed_ + kTimeTolerance < delay) {
            return;
        }
        // Time beyond the delay goes to the tween: with a delay of 0.5, 0.49 elapsed and a step of
        // 0.02, 0.01 is passed on.
        deltaTime = delayElapsed_ > delay ? delayElapsed_ - delay : 0.0;
        delayElapsed_ = delay;
    }
    Goto(elapsed_ + deltaTime, true);
    if (active_ && completed_ && autoKill) {
        Kill(false);
    }
}

void TweenCore::ApplyLoopPosition(int loopIndex, double position, bool loopJump) {
    // A tween of zero duration has no length to divide by, so its progress counts as finished.
    float t = duration > 0.0f ? static_cast<float>(position / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
        t = 1.0f - t;
    }
    Apply(t, loopIndex, loopJump);
}

void TweenCore::Goto(double time, bool fireCallbacks) {
    if (!active_) {
        return;
    }
    if (!started_) {
        // Set before Startup, so a Goto made from within it can't run it twice.
        started_ = true;
        Startup();
        if (!active_) {
            return;
        }
    }
    // Read after Startup, which may replace a speed with the resolved duration.
    const double full = FullDuration();
    const int loopCount = loops == 0 ? 1 : loops;
    const bool reachedEnd = loops >= 0 && time + kTimeTolerance >= full;
    if (reachedEnd) {
        time = full;
    }
    if (time < 0.0) {
        time = 0.0;
    }

    int loopIndex = 0;
    double position = 0.0;
    if (reachedEnd) {
        loopIndex = loopCount - 1;
        position = duration;
    } else if (duration > 0.0f) {
        // With a duration of 1, a time of 1.9999995 counts as loop index 2, and max() lifts the
        // slightly negative position to 0.
        loopIndex = static_cast<int>(std::floor((time + kTimeTolerance) / duration));
        position = std::max(0.0, time - static_cast<double>(loopIndex) * duration);
    }

    // Passing loop ends: finish each loop first, so a sequence raises what lies between.
    while (loopIndex_ < loopIndex) {
        ApplyLoopPosition(loopIndex_, duration, false);
        if (!active_) {
            return;
        }
        loopIndex_ += 1;
        completedLoops_ = loopIndex_;
        if (fireCallbacks && onStepComplete) {
            RunCallback(onStepComplete);
            if (!active_) {
                return;
            }
        }
        ApplyLoopPosition(loopIndex_, 0.0, true);
        if (!active_) {
            return;
        }
    }
    const bool rewound = loopIndex < loopIndex_;
    loopIndex_ = loopIndex;
    elapsed_ = time;
    ApplyLoopPosition(loopIndex, position, rewound);
    if (!active_) {
        return;
    }
    if (fireCallbacks && onUpdate) {
        RunCallback(onUpdate);
        if (!active_) {
            return;
        }
    }
    if (!reachedEnd) {
        completedLoops_ = loopIndex;
        completed_ = false;
        return;
    }
    // The while loop raises a step for each loop end it passes, but not for the last one. With 3
    // loops it raises two and this raises the third, before onComplete.
    if (completedLoops_ < loopCount) {
        completedLoops_ = loopCount;
        if (fireCallbacks && onStepComplete) {
            RunCallback(onStepComplete);
            if (!active_) {
                return;
            }
        }
    }
    if (!completed_) {
        completed_ = true;
        if (fireCallbacks && onComplete) {
            RunCallback(onComplete);
        }
    }
}

void TweenCore::Complete() {
    // DiedWithTarget comes last because it can kill the tween as a side effect; endless and nested
    // tweens must return untouched.
    if (!active_ || loops < 0 || nested() || DiedWithTarget()) {
        return;
    }
    Goto(FullDuration(), true);
    if (active_ && autoKill) {
        Kill(false);
    }
}

void TweenCore::Kill(bool complete) {
    if (!active_ || DiedWithTarget()) {
        return;
    }
    if (complete && loops >= 0 && !completed_) {
        Goto(FullDuration(), true);
        if (!active_) {
            return;
        }
    }
    // Cleared before the callback, so a Kill from within onKill returns at once.
    active_ = false;
    playing_ = false;
    OnKilled();
    if (onKill) {
        // Moved out so that it runs once and its captures are freed on return, even while a handle
        // keeps the core.
        const auto callback = std::move(onKill);
        RunCallback(callback);
    }
}

bool TweenCore::DiedWithTarget() {
    if (!TargetGone()) {
        return false;
    }
    KillSilently();
    return true;
}

void TweenCore::KillSilently() {
    active_ = false;
    playing_ = false;
}

}  // namespace sv
