/*
 * Keeps listeners grouped by event number and calls a number's group in list order; a number
 * without a group is silently ignored.
 */
#include "framework/context/EventDispatcher.h"

namespace sv {

void EventDispatcher::AddListener(int eventType, Listener listener) {
    listeners_[eventType].Add(std::move(listener));
}

void EventDispatcher::RemoveListener(int eventType, const CallbackKey& key) {
    // A lookup with find leaves no empty list behind for an unknown number.
    if (const auto it = listeners_.find(eventType); it != listeners_.end()) {
        it->second.Remove(key);
    }
}

bool EventDispatcher::HasListener(int eventType) const {
    const auto it = listeners_.find(eventType);
    return it != listeners_.end() && !it->second.empty();
}

void EventDispatcher::Dispatch(int eventType) {
    const auto it = listeners_.find(eventType);
    if (it == listeners_.end()) {
        return;
    }
    // The snapshot stays fixed if a listener adds or removes others mid-loop.
    if (const auto snapshot = it->second.Snapshot()) {
        for (const Listener& listener : *snapshot) {
            listener();
        }
    }
}

}  // namespace sv
