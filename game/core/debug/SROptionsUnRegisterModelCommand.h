#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "platform/sdk/OptionsConsole.h"

namespace sv {

// Takes the injected option model off the developer options console; nothing while the
// console is disabled.
template <class T>
class SROptionsUnRegisterModelCommand : public MVCCommand<> {
public:
    Inject<T> Model{this};

    void Execute() override {
        if (OptionsConsole::enabled()) {
            OptionsConsole::RemoveOptionContainer(std::shared_ptr<IOptionContainer>(Model.get()));
        }
    }
};

}  // namespace sv
