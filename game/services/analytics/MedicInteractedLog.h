#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Run when the medic tent sent soldiers back; it does nothing until its behaviour is built.
class MedicInteractedLog : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
