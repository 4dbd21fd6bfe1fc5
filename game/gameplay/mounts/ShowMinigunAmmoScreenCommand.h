#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"

namespace sv {

// Opens the turret's ammunition screen when the player mans a turret.
class ShowMinigunAmmoScreenCommand : public MVCCommand<> {
public:
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
