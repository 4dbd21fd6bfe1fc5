/*
 * Keeps one callback for all view ids: a Set or ClearView under one id affects every other.
 */
#pragma once

#include "kit/core/ActionResultBase.h"

namespace sv {

template <class R, class V>
class ActionResultSingle : public ActionResultBase<R, V> {
public:
    ActionResult<R, V>& GetActionResult(const std::string&) override { return actionResultSingle_; }
    void ClearAll() override { actionResultSingle_.Clear(); }

private:
    ActionResult<R, V> actionResultSingle_;
};

}  // namespace sv
