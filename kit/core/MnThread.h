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
    // useMainThread true: queued for the next drain. false: run on a new thread of its own
    // (not joined or tracked; the priority is advisory).
    static void ExecuteInThread(std::function<void()> call, bool useMainThread = true,
                                int priority = 2);
    // Hangs the drain loop's start on the after-scene-load hook (order -10).
    static void Register();
    static Task<> InitAfterSceneLoad(KitObject value);
    // The drain loop: once per frame until the application quits.
    static Task<> AsyncUpdate();
    // Runs every queued action, those appended meanwhile included. A throwing action is
    // logged and the drain goes on.
    static void Drain();
    static std::size_t PendingCount();
    static void Reset();
};

}  // namespace sv
