#include "framework/screen/RetrieveResourcesPanelSyncProcess.h"

#include "framework/screen/ScreenResources.h"
#include "platform/engine/Resources.h"

namespace sv {

void RetrieveResourcesPanelSyncProcess::DoStart() {
    const auto vo = PanelVo;
    DeliverPanelTemplate(*screenSignals, vo,
                         Resources::Load<GameObject>(ScreenTemplatePath(vo->Key())));
}

void RetrieveResourcesPanelSyncProcess::OnReturn() {
    ContinuousProcess::OnReturn();
    PanelVo.reset();  // a waiting process keeps no screen parameter alive
}

}  // namespace sv
