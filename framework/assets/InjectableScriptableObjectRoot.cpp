/*
 * Makes the asset context on demand: Inject first calls ValidateInitialization, which creates it
 * once, and OnDestroy removes it.
 */
#include "framework/assets/InjectableScriptableObjectRoot.h"

#include "platform/engine/Debug.h"

namespace sv {

void InjectableScriptableObjectRoot::Inject(IInjectableScriptableObject* injectable) {
    ValidateInitialization();
    _context->Inject(injectable);
}

void InjectableScriptableObjectRoot::ValidateInitialization() {
    if (_isInitialized) {
        return;
    }
    Debug::Log("Initializing InjectableScriptableObjectContext");
    _context = InjectableScriptableObjectContext::Make();
    // Set after Make returns, so if that throws, the next request tries again.
    _isInitialized = true;
}

void InjectableScriptableObjectRoot::OnDestroy() {
    // Null when no injection was ever requested.
    if (_context) {
        MVCContext::RemoveContext(_context);  // its bindings go with the root
        _context.reset();
    }
}

}  // namespace sv
