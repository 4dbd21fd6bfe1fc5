#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/function/MVCFunctionBody.h"
#include "platform/ioc/InjectionBinder.h"

namespace sv {

template <class F>
concept ResultFunctionType =
    std::derived_from<F, MVCFunctionBody> && std::default_initializable<F> && !F::IsVoidFunction;
template <class F>
concept VoidFunctionType =
    std::derived_from<F, MVCFunctionBody> && std::default_initializable<F> && F::IsVoidFunction;

// Runs functions on request: makes one, injects it, executes it with the values given and
// hands back its result; the function is dropped after the call.
//   auto building = functionBinder->Run<BuildingVoPtr, SpawnDropBoxFunction>(position, 3);
//   functionBinder->Run<ResetTutorialFunction>();
class IMVCFunctionBinder {
public:
    virtual ~IMVCFunctionBinder() = default;

    template <class TReturn, ResultFunctionType TCommand, class... TParam>
    TReturn Run(TParam... params) {
        const auto function = Make<TCommand>();
        return function->Execute(std::move(params)...);
    }
    template <VoidFunctionType TCommand, class... TParam>
    void Run(TParam... params) {
        const auto function = Make<TCommand>();
        function->Execute(std::move(params)...);
    }

protected:
    // The binder every function is injected from.
    virtual InjectionBinder& FunctionInjectionBinder() = 0;

private:
    template <class TCommand>
    std::shared_ptr<TCommand> Make() {
        auto function = std::make_shared<TCommand>();
        FunctionInjectionBinder().Inject(*function);
        return function;
    }
};

}  // namespace sv
