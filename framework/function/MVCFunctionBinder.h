#pragma once

#include "framework/function/IMVCFunctionBinder.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The shared function binder. It is a cross-context singleton, so its binder is the one of the
// context that first asked for it: functions are filled from that context's own bindings and
// the shared ones, whichever context runs them.
class MVCFunctionBinder : public IMVCFunctionBinder, public Injectable {
public:
    Inject<InjectionBinder> injectionBinder{this};

protected:
    InjectionBinder& FunctionInjectionBinder() override { return *injectionBinder; }
};

}  // namespace sv
