#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Adds the injected option model to the developer options console. Until the console is
// reachable from here it is the console-disabled case: nothing is added.
template <class T>
class SROptionsModelRegisterCommand : public MVCCommand<> {
public:
    Inject<T> Model{this};

    void Execute() override {}
};

}  // namespace sv
