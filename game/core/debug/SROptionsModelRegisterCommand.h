#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "platform/sdk/OptionsConsole.h"

namespace sv {

// Adds the injected option model to the developer options console; nothing while the
// console is disabled.
template <class T>
class SROptionsModelRegisterCommand : public MVCCommand<> {
public:
    Inject<T> Model{this};

    void Execute() override {
        if (OptionsConsole::enabled()) {
            OptionsConsole::AddOptionContainer(std::shared_ptr<IOptionContainer>(Model.get()));
        }
    }
};

}  // namespace sv
