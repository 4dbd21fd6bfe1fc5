/*
 * Looks up the hook for a view id in an ordered map and inserts one when the id is new, so merely
 * asking for a hook can make ViewCount grow.
 */
#pragma once

#include <map>
#include <string>

#include "kit/core/ActionSortedBase.h"

namespace sv {

// One hook per view id, made on first use (buffered with the default value when given one).
template <class V>
class ActionSortedMulti : public ActionSortedBase<V> {
public:
    ActionSortedMulti() = default;
    explicit ActionSortedMulti(V defaultValue)
        : hasBuffer_(true), defaultValue_(std::move(defaultValue)) {}

    ActionSorted<V>& GetActionSorted(const std::string& viewId) override {
        auto it = actionSortedMulti_.find(viewId);
        if (it == actionSortedMulti_.end()) {
            it = CreateId(viewId);
        }
        return it->second;
    }
    // Destroys the hooks, so references handed out by GetActionSorted must not be used afterwards.
    void ClearAll() override { actionSortedMulti_.clear(); }
    std::size_t ViewCount() const { return actionSortedMulti_.size(); }

private:
    auto CreateId(const std::string& viewId) {
        return hasBuffer_ ? actionSortedMulti_.emplace(viewId, ActionSorted<V>(defaultValue_)).first
                          : actionSortedMulti_.emplace(viewId, ActionSorted<V>()).first;
    }

    std::map<std::string, ActionSorted<V>> actionSortedMulti_;
    // Kept apart from defaultValue_ because V{} can itself be a wanted default.
    bool hasBuffer_ = false;
    V defaultValue_{};
};

}  // namespace sv
