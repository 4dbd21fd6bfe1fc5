#pragma once

#include <memory>

#include "framework/process/ContinuousProcess.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Loads a screen template at once and hands it to the manager inside the same call.
class RetrieveResourcesPanelSyncProcess : public ContinuousProcess {
public:
    Inject<ScreenSignals> screenSignals{this};
    std::shared_ptr<IPanelVO> PanelVo;

    void OnReturn() override;

protected:
    void DoStart() override;
};

}  // namespace sv
