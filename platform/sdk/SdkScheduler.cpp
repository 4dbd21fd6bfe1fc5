/*
 * Queues delayed actions and, once called in a frame, runs those that are due in time order,
 * skipping any whose owner is gone.
 */
#include "platform/sdk/SdkScheduler.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace sv {

void SdkScheduler::After(double unscaledSeconds, std::weak_ptr<const void> owner,
                         std::function<void()> action) {
    // NaN also becomes 0, as its comparison is false; a NaN due time would break the queue's
    // ordering.
    const double delay = unscaledSeconds > 0.0 ? unscaledSeconds : 0.0;
    queue_.push(Entry{Time::unscaledTimeAsDouble() + delay, Time::frameCount(), nextSequence_++,
                      std::move(owner), std::move(action)});
}

void SdkScheduler::Run() {
    const double now = Time::unscaledTimeAsDouble();
    const std::int64_t frame = Time::frameCount();
    // What an action schedules for "now" waits for the next frame, like any other answer.
    while (!queue_.empty() && queue_.top().due <= now && queue_.top().frame < frame) {
        // Copied and popped before running, because the action may schedule more or clear the
        // queue.
        Entry entry = queue_.top();
        queue_.pop();
        if (entry.owner.expired()) {
            continue;
        }
        try {
            entry.action();
        } catch (const std::exception& e) {
            // One failing action is logged and the rest still run.
            Debug::LogException(e, "SdkScheduler");
        }
    }
}

void SdkScheduler::Clear() {
    queue_ = {};
}

}  // namespace sv
