#pragma once

#include <memory>

#include "framework/context/IContext.h"

namespace sv {

// Keeps the first context that builds its core parts, for views that register with the first
// context rather than searching their ancestors.
class ViewOperationHandler {
public:
    // Stores `context` unless one is held already.
    static void Init(const std::shared_ptr<IContext>& context);
    // Null once that context is gone.
    static std::shared_ptr<IContext> FirstMVCContext();
    static void Reset();
};

}  // namespace sv
