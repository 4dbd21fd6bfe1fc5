/*
 * Remembers one context for the whole process through a weak pointer, which does not keep it
 * alive; once it has expired, Init accepts another.
 */
#include "framework/view/ViewOperationHandler.h"

namespace sv {

namespace {

std::weak_ptr<IContext>& Held() {
    static std::weak_ptr<IContext> held;
    return held;
}

}  // namespace

void ViewOperationHandler::Init(const std::shared_ptr<IContext>& context) {
    if (Held().expired()) {
        Held() = context;
    }
}

std::shared_ptr<IContext> ViewOperationHandler::FirstMVCContext() {
    return Held().lock();
}

void ViewOperationHandler::Reset() {
    Held().reset();
}

}  // namespace sv
