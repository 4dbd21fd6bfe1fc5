/*
 * Make creates the context, then starts and launches it. Of the two core-component overrides, one
 * binds the asset binder and the other fetches the instance to which Inject forwards.
 */
#include "framework/assets/InjectableScriptableObjectContext.h"

#include "framework/assets/ScriptableObjectBinder.h"
#include "platform/ioc/ContextKeys.h"

namespace sv {

std::shared_ptr<InjectableScriptableObjectContext> InjectableScriptableObjectContext::Make() {
    auto context = Create<InjectableScriptableObjectContext>(nullptr);
    context->Start();
    context->Launch();
    return context;
}

void InjectableScriptableObjectContext::addCoreComponents() {
    InjectionBinder& binder = *injectionBinder();
    binder.Bind<InjectionBinder>().ToValue(injectionBinder());
    // shared_from_this needs a context already owned by a shared_ptr, so this cannot run from a
    // constructor.
    binder.Bind<IContext>()
        .ToValue(std::static_pointer_cast<IContext>(shared_from_this()))
        .ToName(ContextKeys::CONTEXT);
    BindingExtension::BindCrossContextSingleton<IScriptableObjectBinder, ScriptableObjectBinder>(
        binder);
}

// Relies on the binding from addCoreComponents; before this runs, scriptableObjectBinder is null
// and Inject must not be called.
void InjectableScriptableObjectContext::instantiateCoreComponents() {
    scriptableObjectBinder = injectionBinder()->GetInstance<IScriptableObjectBinder>();
}

void InjectableScriptableObjectContext::Inject(IInjectableScriptableObject* injectable) {
    scriptableObjectBinder->Inject(injectable);
}

}  // namespace sv
