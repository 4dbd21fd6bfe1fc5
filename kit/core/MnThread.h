#pragma once

#include <cstddef>
#include <functional>

#include "kit/core/KitObject.h"
#include "platform/tasks/Task.h"

namespace sv {

// The kit's main-thread action queue: any thread appends, the main thread drains it once
// per frame from the loop started at the after-scene-load stage, in append order.
class MnThread {
public:
    // useMainThread true: queued for the next drain. false: queued for the kit's one worker
    // thread, which runs such actions in order (the priority is advisory).
    static void ExecuteInThread(std::function<void()> call, bool useMainThread = true,
                                int priority = 2);
    // Hangs the drain loop's start on the after-scene-load hook (order -10).
    static void Register();
    static Task<> InitAfterSceneLoad(KitObject value);
    // The drain loop: once per frame until the application quits.
    static Task<> AsyncUpdate();
    // Runs the actions queued before it began; those appended meanwhile wait for the next
    // drain. A throwing action is logged and the drain goes on.
    static void Drain();
    static std::size_t PendingCount();
    // Lets the worker finish what it was given and joins it (the kit's shutdown).
    static void Shutdown();
    // Shuts down and drops what the main thread has not run yet (tests).
    static void Reset();
};

}  // namespace sv
