#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ioc/Callback.h"

namespace sv {

using UpdateAction = Callback<void()>;

// An ordered list of update callbacks. Unlike signal listener lists it keeps duplicates (a
// callback added twice runs twice), and removal takes out the most recent occurrence. A call
// runs the list as it stood when the call began; the list is copied only when it is edited
// while a call holds it.
class UpdateCallbackList {
public:
    void Add(UpdateAction action) { Writable().push_back(std::move(action)); }

    // False when no callback with that key is in the list.
    bool Remove(const CallbackKey& key);

    // Calls every callback; one that throws is logged and the rest still run.
    void Invoke() const;

    void Clear() { entries_.reset(); }
    std::size_t size() const { return entries_ ? entries_->size() : 0; }
    bool empty() const { return size() == 0; }

private:
    using Entries = std::vector<UpdateAction>;
    Entries& Writable();

    std::shared_ptr<Entries> entries_;
};

}  // namespace sv
