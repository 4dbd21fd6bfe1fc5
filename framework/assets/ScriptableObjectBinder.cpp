/*
 * Decides whether an asset is injected: null or unwilling ones are skipped, auto-registering ones
 * pass once, and others are injected again on each request.
 */
#include "framework/assets/ScriptableObjectBinder.h"

#include "framework/assets/IInjectableScriptableObject.h"
#include "platform/engine/Debug.h"

namespace sv {

void ScriptableObjectBinder::Inject(IInjectableScriptableObject* injectable) {
    InjectRequired(injectable);
}

void ScriptableObjectBinder::InjectRequired(IInjectableScriptableObject* injectable) {
    if (injectable == nullptr || !injectable->shouldRegister()) {
        return;
    }
    if (injectable->autoRegisterWithContext() && injectable->registeredWithContext()) {
        Debug::Log("This scriptable object already registered with context [" + injectable->name() +
                   "]");
        return;
    }
    Debug::Log("Injecting to scriptable object...");
    // The asset interface does not derive from Injectable, so a cross-cast is needed. An asset
    // that fails it is still marked as registered below.
    if (auto* target = dynamic_cast<Injectable*>(injectable)) {
        injectionBinder->Inject(*target);
    }
    injectable->SetRegisteredWithContext(true);
}

}  // namespace sv
