/*
 * Builds the frame, time and condition waits on one polling loop. WaitFrames and WaitSeconds turn
 * their limit into a predicate for WaitUntil, which hands it to WaitUntilLoop with the current
 * global token. ResetGlobalToken cancels that token, which ends those waits with an exception, so
 * their callbacks are skipped. CaptureErrors lets a task be awaited without passing its failure
 * on.
 */
#include "kit/core/ExtTask.h"

#include <exception>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Async.h"
#include "platform/tasks/CancellationTokenSource.h"
#include "platform/tasks/OperationCanceledException.h"

namespace sv {
namespace {

std::unique_ptr<CancellationTokenSource>& GlobalSource() {
    static std::unique_ptr<CancellationTokenSource> source =
        std::make_unique<CancellationTokenSource>();
    return source;
}

void LogError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("unknown error");
    }
}

// Parameters are taken by value because the coroutine outlives the caller's arguments.
Task<> WaitUntilLoop(std::function<bool()> predicate, int sleep, std::function<void()> call,
                     CancellationToken token) {
    if (token.IsCancellationRequested()) {
        throw OperationCanceledException();
    }
    while (!predicate()) {
        co_await Async::Delay(sleep, token, true);
    }
    // Checked again because the predicate can turn true after a cancellation; `call` must not run
    // then.
    if (token.IsCancellationRequested()) {
        throw OperationCanceledException();
    }
    if (call) {
        call();
    }
}

}  // namespace

CancellationToken ExtTask::globalToken() {
    return GlobalSource()->Token();
}

Task<> ExtTask::CaptureErrors(Task<> task) {
    try {
        co_await task;
    } catch (...) {
    }
    // The catch above only stops the rethrow; logging goes through the task's own list so that no
    // error of a group is lost.
    for (const std::exception_ptr& error : task.Exceptions()) {
        LogError(error);
    }
}

Task<> ExtTask::WaitUntil(std::function<bool()> predicate, int sleep, std::function<void()> call) {
    return WaitUntilLoop(std::move(predicate), sleep, std::move(call), globalToken());
}

Task<> ExtTask::WaitFrames(int delayFrames, int sleep, std::function<void()> call) {
    // 64-bit: a float target stops counting single frames after about 2^24 frames.
    const std::int64_t target = Time::frameCount() + delayFrames - 1;
    // Named first: g++ 12 can destroy a temporary in a co_await operand twice.
    Task<> wait = WaitUntil([target] { return target < Time::frameCount(); }, sleep);
    co_await wait;
    if (call) {
        call();
    }
}

Task<> ExtTask::WaitSeconds(float delaySeconds, bool unscaled, std::function<void()> call) {
    auto now = [unscaled] {
        return unscaled ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    };
    // Fixed once, so late wake-ups do not add up: from 10.0 with 0.5 seconds, the wait ends at the
    // first check past 10.5.
    const double end = now() + delaySeconds;
    Task<> wait = WaitUntil([now, end] { return now() > end; }, 1);
    co_await wait;
    if (call) {
        call();
    }
}

void ExtTask::ResetGlobalToken() {
    auto& source = GlobalSource();
    // The old source is cancelled before it is replaced, since later waits take their token from
    // the new one.
    if (!source->IsCancellationRequested()) {
        source->Cancel();
    }
    source = std::make_unique<CancellationTokenSource>();
}

void ExtTask::Reset() {
    // Unlike ResetGlobalToken, this does not cancel the old source first.
    GlobalSource() = std::make_unique<CancellationTokenSource>();
}

}  // namespace sv
