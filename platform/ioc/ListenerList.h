#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ioc/CallbackKey.h"

namespace sv {

// An ordered list of callbacks without duplicates. A dispatch iterates a snapshot, so adding
// or removing during a dispatch is safe and does not change what that dispatch calls; the
// list is copied only when a snapshot is in use.
template <class CallbackT>
class ListenerList {
public:
    using Entries = std::vector<CallbackT>;

    // False when a callback with the same key is already in the list.
    bool Add(CallbackT callback) {
        if (Contains(callback.key())) {
            return false;
        }
        Writable().push_back(std::move(callback));
        return true;
    }

    bool Remove(const CallbackKey& key) {
        if (!Contains(key)) {
            return false;
        }
        Entries& entries = Writable();
        entries.erase(std::find_if(entries.begin(), entries.end(),
                                   [&](const CallbackT& c) { return c.key() == key; }));
        return true;
    }

    bool Contains(const CallbackKey& key) const {
        return entries_ && std::any_of(entries_->begin(), entries_->end(),
                                       [&](const CallbackT& c) { return c.key() == key; });
    }

    std::shared_ptr<const Entries> Snapshot() const { return entries_; }
    // Empties the list and hands back what it held (one-time listeners).
    std::shared_ptr<const Entries> TakeAll() { return std::exchange(entries_, nullptr); }

    void Clear() { entries_.reset(); }
    bool empty() const { return !entries_ || entries_->empty(); }
    std::size_t size() const { return entries_ ? entries_->size() : 0; }

private:
    Entries& Writable() {
        if (!entries_) {
            entries_ = std::make_shared<Entries>();
        } else if (entries_.use_count() > 1) {
            entries_ = std::make_shared<Entries>(*entries_);
        }
        return *entries_;
    }

    std::shared_ptr<Entries> entries_;
};

}  // namespace sv
