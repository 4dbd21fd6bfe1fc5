#include "platform/tasks/ActionQueue.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace sv {

void ActionQueue::Post(std::function<void()> action) {
    if (!action) {
        return;
    }
    std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
}

void ActionQueue::Drain() {
    for (;;) {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            if (actions_.empty()) {
                return;
            }
            action = std::move(actions_.front());
            actions_.pop_front();
        }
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
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(actions_);
}

}  // namespace sv
