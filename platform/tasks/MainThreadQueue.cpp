#include "platform/tasks/MainThreadQueue.h"

#include <deque>
#include <exception>
#include <mutex>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerLoop.h"

namespace sv {
namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

// Never destroyed: worker threads may still post while the process exits.
Queue& TheQueue() {
    static auto* queue = new Queue();
    return *queue;
}

void Clear() {
    Queue& queue = TheQueue();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(queue.mutex);
        dropped.swap(queue.actions);
    }
}

const bool registered = [] {
    PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Tasks, "MainThreadQueue",
                          MainThreadQueue::Drain, Clear);
    return true;
}();

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    (void)registered;
    if (!action) {
        return;
    }
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    Queue& queue = TheQueue();
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.actions.empty()) {
                return;
            }
            action = std::move(queue.actions.front());
            queue.actions.pop_front();
        }
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e, "MainThreadQueue");
        } catch (...) {
            Debug::LogError("MainThreadQueue: unknown error");
        }
    }
}

std::size_t MainThreadQueue::PendingCount() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return queue.actions.size();
}

}  // namespace sv
