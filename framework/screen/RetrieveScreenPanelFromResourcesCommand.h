#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/process/IProcessProvider.h"
#include "framework/screen/IPanelVO.h"
#include "platform/ioc/Inject.h"

namespace sv {

// Bound to ScreenSignals::RetrievePanel (its two values arrive by type): loads the request's
// template through a pooled process, at once or over frames.
class RetrieveScreenPanelFromResourcesCommand : public MVCCommand<> {
public:
    Inject<IPanelVO> VO{this};
    Inject<bool> ParamSyncLoad{this};
    Inject<IProcessProvider> ProcessProvider{this};

    void Execute() override;
};

}  // namespace sv
