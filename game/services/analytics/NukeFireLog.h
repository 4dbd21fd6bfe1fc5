#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Run after every nuke launched from a button; it does nothing until its behaviour is built.
class NukeFireLog : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
