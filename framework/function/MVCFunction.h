#pragma once

#include <vector>

#include "framework/function/IMVCFunction.h"
#include "framework/function/MVCFunctionBody.h"

namespace sv {

// Base of a function with a result: MVCFunction<BuildingVoPtr, Vector3, int> does its work in
// BuildingVoPtr Execute(Vector3, int). Run it through the function binder.
template <class TReturnType, class... TParam>
class MVCFunction : public MVCFunctionBody, public IMVCFunction<TReturnType, TParam...> {
public:
    using ReturnType = TReturnType;
    static constexpr bool IsVoidFunction = false;

    std::vector<TypeKey> GetGenericArguments() const override {
        return {TypeKey(typeid(TReturnType)), TypeKey(typeid(TParam))...};
    }
};

// Base of a function without a result.
template <class... TParam>
class MVCVoidFunction : public MVCFunctionBody, public IMVCVoidFunction<TParam...> {
public:
    static constexpr bool IsVoidFunction = true;

    std::vector<TypeKey> GetGenericArguments() const override {
        return {TypeKey(typeid(TParam))...};
    }
};

}  // namespace sv
