#include "framework/screen/RetrieveResourcesPanelProcess.h"

#include "framework/screen/ScreenResources.h"
#include "platform/engine/Resources.h"

namespace sv {

sv::Routine RetrieveResourcesPanelProcess::Routine() {
    // The record and the signals stay with the routine even if the process is reused.
    const auto vo = VO;
    const auto signals = screenSignals.get();
    const auto request = Resources::LoadAsync(ScreenTemplatePath(vo->Key()));
    co_await request;
    DeliverPanelTemplate(*signals, vo, request->asset<GameObject>());
}

void RetrieveResourcesPanelProcess::OnReturn() {
    CoroutineProcess::OnReturn();
    VO.reset();
}

}  // namespace sv
