#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Bound to ScreenSignals::OpenPanel: turns the open arguments into a placed request with the
// default rules (replace the layer's screen and any open screen of the same key).
class OpenNormalPanelCommand : public MVCCommand<> {
public:
    Inject<OpenNormalPanelArgs> ParamArgs{this};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
};

}  // namespace sv
