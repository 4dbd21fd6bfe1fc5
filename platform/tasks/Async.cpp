/*
 * Builds the main loop's waits and the non-template task combinators. Each wait is a small node
 * given to TaskScheduler with the phase it belongs to, and the wait is over when the node's Poll
 * returns true. The nodes do not look at the cancellation token themselves; they pass it to their
 * WaitNode base. The combinators work on the tasks' shared states, where a null state stands for a
 * task that has already succeeded.
 */
#include "platform/tasks/Async.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/TaskScheduler.h"

namespace sv {
namespace {

// Below a millisecond, so frame times that sum to the delay in float arithmetic count.
constexpr double kDelayTolerance = 1e-6;

// Adds up the time step of each poll after its starting frame. A 100 ms delay made in frame 10,
// polled once a frame at 0.04 s, reaches 0.04, 0.08 and 0.12, so it ends in frame 13. Negative
// delays are clamped to zero.
class DelayNode final : public WaitNode {
public:
    DelayNode(int milliseconds, bool ignoreTimeScale, CancellationToken token)
        : WaitNode(std::move(token)),
          seconds_(std::max(milliseconds, 0) / 1000.0),
          ignoreTimeScale_(ignoreTimeScale),
          startFrame_(Time::frameCount()) {}

    bool Poll(FramePhase phase) override {
        // The frame it was made in does not count.
        if (Time::frameCount() == startFrame_) {
            return false;
        }
        elapsed_ += Step(phase);
        // Ten steps of 0.1 add up to 0.9999999999999999 in double; without the tolerance a
        // one-second delay would need an eleventh.
        return elapsed_ + kDelayTolerance >= seconds_;
    }

private:
    // In the fixed step, ignoreTimeScale has no effect: each poll adds the fixed step length.
    double Step(FramePhase phase) const {
        if (phase == FramePhase::FixedStep) {
            return Time::fixedDeltaTime();
        }
        return ignoreTimeScale_ ? Time::unscaledDeltaTime() : Time::deltaTime();
    }

    double seconds_;
    bool ignoreTimeScale_;
    std::int64_t startFrame_;
    double elapsed_ = 0.0;
};

class NextFrameNode final : public WaitNode {
public:
    explicit NextFrameNode(CancellationToken token)
        : WaitNode(std::move(token)), startFrame_(Time::frameCount()) {}
    // Comparing frame numbers keeps it waiting however often the phase runs within the starting
    // frame.
    bool Poll(FramePhase) override { return Time::frameCount() > startFrame_; }

private:
    std::int64_t startFrame_;
};

class YieldNode final : public WaitNode {
public:
    using WaitNode::WaitNode;
    bool Poll(FramePhase) override { return true; }
};

// One node serves both predicate waits: with until_ true it ends when the predicate first returns
// true, with false when it first returns false.
class PredicateNode final : public WaitNode {
public:
    PredicateNode(std::function<bool()> predicate, bool until, CancellationToken token)
        : WaitNode(std::move(token)), predicate_(std::move(predicate)), until_(until) {}
    bool Poll(FramePhase) override { return predicate_() == until_; }

private:
    std::function<bool()> predicate_;
    bool until_;
};

}  // namespace

Task<> Async::Delay(int milliseconds, bool ignoreTimeScale, FramePhase phase,
                    CancellationToken token) {
    return TaskScheduler::Schedule(
        phase, std::make_unique<DelayNode>(milliseconds, ignoreTimeScale, std::move(token)));
}

Task<> Async::Delay(int milliseconds, CancellationToken token, bool ignoreTimeScale) {
    return Delay(milliseconds, ignoreTimeScale, FramePhase::Update, std::move(token));
}

Task<> Async::NextFrame(FramePhase phase, CancellationToken token) {
    return TaskScheduler::Schedule(phase, std::make_unique<NextFrameNode>(std::move(token)));
}

Task<> Async::Yield(FramePhase phase, CancellationToken token) {
    return TaskScheduler::Schedule(phase, std::make_unique<YieldNode>(std::move(token)));
}

Task<> Async::WaitUntil(std::function<bool()> predicate, FramePhase phase,
                        CancellationToken token) {
    return TaskScheduler::Schedule(
        phase, std::make_unique<PredicateNode>(std::move(predicate), true, std::move(token)));
}

Task<> Async::WaitWhile(std::function<bool()> predicate, FramePhase phase,
                        CancellationToken token) {
    return TaskScheduler::Schedule(
        phase, std::make_unique<PredicateNode>(std::move(predicate), false, std::move(token)));
}

// A null operation counts as done. Otherwise the lambda's copy of the pointer keeps the operation
// alive while the wait holds the predicate.
Task<> detail::WaitForOperation(std::shared_ptr<AsyncOperation> operation) {
    if (operation == nullptr || operation->isDone()) {
        return Task<>();
    }
    return Async::WaitUntil([operation] { return operation->isDone(); });
}

Task<> Async::WhenAll(const std::vector<Task<>>& tasks) {
    return WhenAllStates(detail::StatesOf(tasks));
}

// With two unfinished tasks the collector's count starts at 3; two completions and the closing
// Release bring it to 0. An empty list starts at 1 and so succeeds at once.
Task<> Async::WhenAllStates(const std::vector<std::shared_ptr<TaskStateBase>>& states) {
    return detail::WhenAllOf<void>(states);
}

Task<int> Async::WhenAny(const std::vector<Task<>>& tasks) {
    return detail::WhenAnyOf<void>(detail::StatesOf(tasks));
}

// Races the tasks against a timer added as the last member. With three tasks the timer has index
// 3, which is reported as -1. An empty list is therefore no error here: the timer is the only
// member, and the result is -1 when it ends.
Task<int> Async::WhenAny(const std::vector<Task<>>& tasks, int timeoutMilliseconds,
                         bool ignoreTimeScale) {
    auto states = detail::StatesOf(tasks);
    // The timer stops as soon as anything completes, so it does not linger in the loop.
    auto stopTimer = std::make_shared<CancellationTokenSource>();
    states.push_back(
        Delay(timeoutMilliseconds, ignoreTimeScale, FramePhase::Update, stopTimer->Token())
            .state());
    const int timerIndex = static_cast<int>(tasks.size());
    auto any = detail::WhenAnyOf<void>(states).state();
    auto result = std::make_shared<TaskState<int>>();
    // A raw pointer, because a continuation stored in the state that also owned that state would
    // form a cycle and never be freed.
    TaskState<int>* anyState = any.get();
    anyState->Then([result, anyState, stopTimer, timerIndex] {
        // The race is already decided here, so the timer ending as cancelled cannot change the
        // result. The captured source stays alive until this call.
        stopTimer->Cancel();
        if (anyState->status() == TaskStatus::Faulted) {
            result->TryFail(anyState->errors());
        } else if (anyState->status() == TaskStatus::Canceled) {
            result->TryCancel();
        } else {
            const int index = anyState->Get();
            result->TrySucceed(index == timerIndex ? -1 : index);
        }
    });
    return Task<int>(std::move(result));
}

}  // namespace sv
