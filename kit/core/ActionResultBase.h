/*
 * Forwards each call to the slot GetActionResult picks, so a subclass decides whether view ids
 * share one callback or have their own. Calls without an id go to ConstClient.
 */
#pragma once

#include <string>

#include "kit/core/ActionResult.h"
#include "kit/core/ViewCore.h"

namespace sv {

// Result-returning callbacks behind a view id.
template <class R, class V>
class ActionResultBase {
public:
    virtual ~ActionResultBase() = default;
    virtual ActionResult<R, V>& GetActionResult(const std::string& viewId) = 0;
    virtual void ClearAll() = 0;

    // A slot holds one callback, so a second Set replaces the first.
    void Set(typename ActionResult<R, V>::Delegate call,
             const std::string& viewId = ViewCore::ConstClient) {
        GetActionResult(viewId).Set(std::move(call));
    }
    Task<R> Invoke(V value, const std::string& viewId = ViewCore::ConstClient) {
        return GetActionResult(viewId).Invoke(std::move(value));
    }
    void ClearView(const std::string& viewId = ViewCore::ConstClient) {
        GetActionResult(viewId).Clear();
    }
};

}  // namespace sv
