#pragma once

#include "framework/command/IMVCCommandBody.h"

namespace sv {

// A command's work: IMVCCommand<> for Execute(), IMVCCommand<T1..T4> for the typed forms.
template <class... TExecute>
class IMVCCommand {
    static_assert(sizeof...(TExecute) <= 4, "a command takes at most four values");

public:
    virtual ~IMVCCommand() = default;
    virtual void Execute(Stored<TExecute>... values) = 0;
};

}  // namespace sv
