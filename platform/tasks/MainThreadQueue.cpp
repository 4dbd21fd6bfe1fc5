/*
 * Forwards posts from any thread to one process-wide queue, which the frame loop drains at
 * FrameStart.
 */
#include "platform/tasks/MainThreadQueue.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/tasks/ActionQueue.h"

namespace sv {
namespace {

// Never destroyed: worker threads may still post while the process exits.
ActionQueue& TheQueue() {
    // Initialization of a local static is thread-safe, so the first use may come from any thread.
    static auto* queue = new ActionQueue("MainThreadQueue");
    return *queue;
}

// Initialized at namespace scope, so the drain joins the frame loop without a setup call.
const bool registered = [] {
    PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Tasks, "MainThreadQueue",
                          MainThreadQueue::Drain, [] { TheQueue().Clear(); });
    return true;
}();

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    (void)registered;
    TheQueue().Post(std::move(action));
}

void MainThreadQueue::Drain() {
    TheQueue().Drain();
}

std::size_t MainThreadQueue::PendingCount() {
    return TheQueue().PendingCount();
}

}  // namespace sv
