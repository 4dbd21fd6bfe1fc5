#pragma once

#include <functional>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace sv {

// The kit's waits. Every wait checks one global cancellation token; its sleeps count real
// (unscaled) time, so conditions are still checked while the game is paused.
class ExtTask {
public:
    // Marks a task started and not awaited; its outcome is nobody's concern.
    template <class T>
    static void Skip(const Task<T>&) {}

    // Awaits the task and always succeeds: each error it carries (one per failed member of
    // a group) goes to the error log; a cancellation is not an error.
    static Task<> CaptureErrors(Task<> task);

    // Checks at once, then every `sleep` milliseconds (at most once per frame).
    static Task<> WaitUntil(std::function<bool()> predicate, int sleep = 100,
                            std::function<void()> call = {});
    // Ends in the first frame whose count is at least the current one + delayFrames;
    // 0 frames ends inside the call.
    static Task<> WaitFrames(int delayFrames = 1, int sleep = 1, std::function<void()> call = {});
    // Ends once the clock is strictly past now + delaySeconds, so 0 seconds ends next frame.
    // The game clock stands still while the time scale is 0; `unscaled` uses real time.
    static Task<> WaitSeconds(float delaySeconds = 0.0f, bool unscaled = false,
                              std::function<void()> call = {});
    static Task<> WaitInstant() { return Task<>(); }

    // Cancels every wait in progress and starts a fresh token for later ones.
    static void ResetGlobalToken();
    static CancellationToken globalToken();
    // A fresh token (tests).
    static void Reset();
};

}  // namespace sv
