#include "framework/screen/RetrieveResourcesPanelSyncProcess.h"

#include "framework/screen/ScreenResources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sv {

void RetrieveResourcesPanelSyncProcess::DoStart() {
    const auto vo = PanelVo;
    auto* panelTemplate = Resources::Load<GameObject>(ScreenTemplatePath(vo->Key()));
    if (panelTemplate == nullptr) {
        Debug::LogError(kPanelNotFound + vo->Key());
        return;
    }
    screenSignals->AfterRetrievedPanel.Dispatch(vo, Ref<GameObject>(panelTemplate));
}

void RetrieveResourcesPanelSyncProcess::OnReturn() {
    ContinuousProcess::OnReturn();
    PanelVo.reset();  // a waiting process keeps no screen parameter alive
}

}  // namespace sv
