#pragma once

#include <memory>

#include "framework/assets/IScriptableObjectBinder.h"
#include "framework/context/MVCContext.h"

namespace sv {

class IInjectableScriptableObject;

// A context made only to inject configuration assets: it attaches to the first context like
// any other (so it sees the shared bindings), has no root object, and binds nothing but
// itself, its binder and the asset binder.
class InjectableScriptableObjectContext : public MVCContext {
public:
    // Made, attached, bound and started.
    static std::shared_ptr<InjectableScriptableObjectContext> Make();

    void Inject(IInjectableScriptableObject* injectable);

    std::shared_ptr<IScriptableObjectBinder> scriptableObjectBinder;

    // Nothing listens to an asset context's start.
    void Launch() override {}

protected:
    void addCoreComponents() override;
    void instantiateCoreComponents() override;
    // No views to mediate.
    void postBindings() override {}
};

}  // namespace sv
