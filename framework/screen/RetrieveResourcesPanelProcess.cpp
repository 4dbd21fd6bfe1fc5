#include "framework/screen/RetrieveResourcesPanelProcess.h"

#include "framework/screen/ScreenResources.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sv {

sv::Routine RetrieveResourcesPanelProcess::Routine() {
    // The record and the signals stay with the routine even if the process is reused.
    const auto vo = VO;
    const auto signals = screenSignals.get();
    const auto request = Resources::LoadAsync(ScreenTemplatePath(vo->Key()));
    co_await request;
    auto* panelTemplate = request->asset<GameObject>();
    if (panelTemplate == nullptr) {
        Debug::LogError(kPanelNotFound + vo->Key());
        co_return;
    }
    signals->AfterRetrievedPanel.Dispatch(vo, Ref<GameObject>(panelTemplate));
}

void RetrieveResourcesPanelProcess::OnReturn() {
    CoroutineProcess::OnReturn();
    VO.reset();
}

}  // namespace sv
