/*
 * Forwards each call to the ActionSorted that GetActionSorted picks for the view id, so a subclass
 * decides which ids share a hook. Ordering, buffering and failure handling are those of the picked
 * hook.
 */
#pragma once

#include <string>

#include "kit/core/ActionSorted.h"
#include "kit/core/ViewCore.h"

namespace sv {

// Ordered hooks behind a view id.
template <class V>
class ActionSortedBase {
public:
    using Delegate = TaskDelegate<V>;

    virtual ~ActionSortedBase() = default;
    virtual ActionSorted<V>& GetActionSorted(const std::string& viewId) = 0;
    virtual void ClearAll() = 0;

    // To remove a callback, pass the same view id and order it was added with: one added at order
    // 5 is not found at the default 0, and the call then does nothing.
    void Register(bool reg, const Delegate& call, const std::string& viewId = ViewCore::ConstClient,
                  int order = 0, bool canBuffer = false) {
        GetActionSorted(viewId).Register(reg, call, order, canBuffer);
    }
    Task<> Invoke(V value, const std::string& viewId = ViewCore::ConstClient,
                  bool canBuffer = false) {
        return GetActionSorted(viewId).Invoke(std::move(value), canBuffer);
    }
    Task<> InvokeFirst(V value, const std::string& viewId = ViewCore::ConstClient) {
        return GetActionSorted(viewId).InvokeFirst(std::move(value));
    }
    Task<> InvokeLast(V value, const std::string& viewId = ViewCore::ConstClient) {
        return GetActionSorted(viewId).InvokeLast(std::move(value));
    }
    void SetBuffer(V value, const std::string& viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).SetBuffer(std::move(value));
    }
    void ClearBuffer(const std::string& viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).ClearBuffer();
    }
    void ClearOrder(int order, const std::string& viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).ClearOrder(order);
    }
    // Drops the callbacks but not the buffered value, which a later Register with canBuffer still
    // receives; ClearBuffer removes that.
    void ClearView(const std::string& viewId = ViewCore::ConstClient) {
        GetActionSorted(viewId).Clear();
    }
};

}  // namespace sv
