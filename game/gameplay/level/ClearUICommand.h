#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"

namespace sv {

// Closes the screens of layers 0 up to the highest layer number of the key table, that one
// excluded (its screens went with the manager shutdown, which clears every key's layer).
class ClearUICommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
