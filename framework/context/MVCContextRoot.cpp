#include "framework/context/MVCContextRoot.h"

namespace sv {

std::shared_ptr<IContext> MVCContextRoot<void>::context() {
    // A root on its way out makes no context (a view unregistering late must not make one).
    if (!_context && !destroying_) {
        InitializeContext();
    }
    return _context;
}

void MVCContextRoot<void>::SetContext(std::shared_ptr<IContext> context) {
    _context = std::dynamic_pointer_cast<MVCContext>(context);
}

void MVCContextRoot<void>::Awake() {
    if (!_context) {
        InitializeContext();
    }
}

// The context is kept (removed, not dropped): views below still unregister through it, and
// their mediators hear OnRemove.
void MVCContextRoot<void>::OnDestroy() {
    destroying_ = true;
    if (_context) {
        MVCContext::RemoveContext(_context);
    }
}

void MVCContextRoot<void>::OnApplicationQuit() {
    MVCContext::RemoveAll();
}

}  // namespace sv
