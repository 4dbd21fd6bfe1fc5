#pragma once

#include "framework/assets/IScriptableObjectBinder.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

// Fills the injected members of configuration assets through the asset context's binder.
class ScriptableObjectBinder : public IScriptableObjectBinder, public Injectable {
public:
    sv::Inject<InjectionBinder> injectionBinder{this};

    void Inject(IInjectableScriptableObject* injectable) override;

protected:
    virtual void InjectRequired(IInjectableScriptableObject* injectable);
};

}  // namespace sv
