#pragma once

#include "framework/command/IMVCCommandBody.h"

namespace sv {

// A function's contract: Execute with one value of each parameter type, giving a TReturnType.
template <class TReturnType, class... TParam>
class IMVCFunction : public virtual IMVCCommandBody {
    static_assert(sizeof...(TParam) <= 4, "a function takes at most four values");

public:
    virtual TReturnType Execute(TParam... params) = 0;
};

// The same without a result.
template <class... TParam>
class IMVCVoidFunction : public virtual IMVCCommandBody {
    static_assert(sizeof...(TParam) <= 4, "a function takes at most four values");

public:
    virtual void Execute(TParam... params) = 0;
};

}  // namespace sv
