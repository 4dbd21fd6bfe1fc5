/*
 * Runs the array-listener end of a dispatch from captured lists, so the calls no longer read the
 * signal's own members.
 */
#include "platform/ioc/SignalBase.h"

namespace sv {

SignalBase::ArraySnapshot SignalBase::TakeArrayListeners() {
    ArraySnapshot snapshot;
    if (!arrayListeners_.empty()) {
        snapshot.listeners = arrayListeners_.Snapshot();
    }
    if (!onceArrayListeners_.empty()) {
        snapshot.once = onceArrayListeners_.TakeAll();
    }
    return snapshot;
}

void SignalBase::DispatchToArrayListeners(SignalBase& self, const std::weak_ptr<void>& alive,
                                          const ArraySnapshot& snapshot,
                                          const SignalValues& values) {
    for (const auto* list : {snapshot.listeners.get(), snapshot.once.get()}) {
        if (list != nullptr) {
            for (const auto& listener : *list) {
                // Tested before each call because the previous listener may have destroyed the
                // signal, leaving `self` dangling; the snapshot's shared pointers keep the lists
                // alive.
                if (alive.expired()) {
                    return;
                }
                listener(self, values);
            }
        }
    }
}

}  // namespace sv
