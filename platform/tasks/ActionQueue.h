#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

namespace sv {

// A thread-safe FIFO of actions that one thread drains: any thread may post; a drain runs
// what was queued when it began, so a steady producer (or an action that posts again) never
// holds it: what arrives meanwhile waits for the next drain. A throwing action is logged
// under `name` and the rest still run.
class ActionQueue {
public:
    explicit ActionQueue(std::string name) : name_(std::move(name)) {}

    void Post(std::function<void()> action);
    void Drain();
    std::size_t PendingCount() const;
    // Drops what is queued; the actions are destroyed outside the lock.
    void Clear();

private:
    std::string name_;
    mutable std::mutex mutex_;
    std::deque<std::function<void()>> actions_;
};

}  // namespace sv
