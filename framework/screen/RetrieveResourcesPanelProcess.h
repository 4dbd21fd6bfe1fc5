#pragma once

#include <memory>

#include "framework/process/CoroutineProcess.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Loads a screen template over at least one frame, then hands it to the manager.
class RetrieveResourcesPanelProcess : public CoroutineProcess<RetrieveResourcesPanelProcess> {
public:
    Inject<ScreenSignals> screenSignals{this};
    std::shared_ptr<IPanelVO> VO;

    void OnReturn() override;

protected:
    sv::Routine Routine() override;
};

}  // namespace sv
