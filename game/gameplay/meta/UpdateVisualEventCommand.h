#pragma once

#include "framework/command/MVCCommand.h"

namespace sv {

// Bound to the lobby's visual refresh notice; the windows refresh through their own
// listeners, so there is nothing left for a command to do.
class UpdateVisualEventCommand : public MVCCommand<> {
public:
    void Execute() override {}
};

}  // namespace sv
