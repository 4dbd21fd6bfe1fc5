/*
 * Ignores the view id and hands out the same member hook, so ClearAll empties it in place and
 * references to it stay valid as long as this object lives.
 */
#pragma once

#include "kit/core/ActionSortedBase.h"

namespace sv {

// One hook for every view id.
template <class V>
class ActionSortedSingle : public ActionSortedBase<V> {
public:
    ActionSortedSingle() = default;
    explicit ActionSortedSingle(V buffered) : actionSortedSingle_(std::move(buffered)) {}

    ActionSorted<V>& GetActionSorted(const std::string&) override { return actionSortedSingle_; }
    void ClearAll() override { actionSortedSingle_.Clear(); }

private:
    ActionSorted<V> actionSortedSingle_;
};

}  // namespace sv
