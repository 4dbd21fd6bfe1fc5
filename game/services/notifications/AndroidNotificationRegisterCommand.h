#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Registers the game's generic channel. No signal runs it.
class AndroidNotificationRegisterCommand : public MVCCommand<> {
public:
    void Execute() override;
};

}  // namespace sv
