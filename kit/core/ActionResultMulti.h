/*
 * Keeps a separate callback per view id. Map nodes never move, so a returned reference stays valid
 * while other ids are added, until ClearAll.
 */
#pragma once

#include <map>

#include "kit/core/ActionResultBase.h"

namespace sv {

template <class R, class V>
class ActionResultMulti : public ActionResultBase<R, V> {
public:
    ActionResult<R, V>& GetActionResult(const std::string& viewId) override {
        return actionResultMulti_[viewId];  // CreateId on first use
    }
    void ClearAll() override { actionResultMulti_.clear(); }

private:
    std::map<std::string, ActionResult<R, V>> actionResultMulti_;
};

}  // namespace sv
