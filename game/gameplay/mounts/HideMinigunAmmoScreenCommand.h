#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"

namespace sv {

// Closes the turret's ammunition screen when the turret is lost.
class HideMinigunAmmoScreenCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
