/*
 * Queues actions under a mutex and runs them in order, outside it, on the draining thread.
 */
#include "platform/tasks/ActionQueue.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace sv {

void ActionQueue::Post(std::function<void()> action) {
    // Calling an empty function would throw in Drain.
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void ActionQueue::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue lets an action call Post without deadlocking on the non-recursive
        // mutex.
        batch.swap(actions_);
    }
    while (!batch.empty()) {
        const std::function<void()> action = std::move(batch.front());
        batch.pop_front();  // each action is gone once it has run, as when posted singly
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e, name_);
        } catch (...) {
            Debug::LogError(name_ + ": unknown error");
        }
    }
}

std::size_t ActionQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return actions_.size();
}

void ActionQueue::Clear() {
    // Declared before the lock, hence destroyed after unlocking, so captured objects' destructors
    // may use the queue.
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(actions_);
}

}  // namespace sv
