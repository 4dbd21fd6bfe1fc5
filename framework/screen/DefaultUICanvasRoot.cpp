/*
 * Creates the context on this object and stores it in _context before starting and launching it.
 */
#include "framework/screen/DefaultUICanvasRoot.h"

#include "framework/screen/BaseUIContext.h"

namespace sv {

void DefaultUICanvasRoot::InitializeContext() {
    const auto context = BaseUIContext::CreateWithRoot(gameObject());
    _context = context;
    context->Start();
    context->Launch();
}

}  // namespace sv
