/*
 * Edits and runs a shared list of callbacks with copy-on-write: a running call keeps its own
 * reference to the list, and an edit that sees a second reference works on a copy.
 */
#include "framework/update/UpdateCallbackList.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace sv {

bool UpdateCallbackList::Remove(const CallbackKey& key) {
    if (!entries_) {
        return false;
    }
    for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
        if (it->key() == key) {
            // Kept as an index because Writable() may replace the vector and leave the iterator on
            // the old one. A match on the last of three has distance 3, so index 2.
            const auto index = static_cast<std::size_t>(std::distance(it, entries_->rend()) - 1);
            Entries& entries = Writable();
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
            return true;
        }
    }
    return false;
}

void UpdateCallbackList::Invoke() const {
    const std::shared_ptr<const Entries> snapshot = entries_;
    if (!snapshot) {
        return;
    }
    for (const UpdateAction& action : *snapshot) {
        try {
            action();
        } catch (const std::exception& e) {
            Debug::LogException(e, "update callback");
        }
    }
}

UpdateCallbackList::Entries& UpdateCallbackList::Writable() {
    if (!entries_) {
        entries_ = std::make_shared<Entries>();
    } else if (entries_.use_count() > 1) {
        entries_ = std::make_shared<Entries>(*entries_);  // a call is iterating the old one
    }
    return *entries_;
}

}  // namespace sv
