/*
 * Hands the request to a pooled process and starts it, with the injected flag choosing the kind.
 */
#include "framework/screen/RetrieveScreenPanelFromResourcesCommand.h"

#include "framework/screen/RetrieveResourcesPanelProcess.h"
#include "framework/screen/RetrieveResourcesPanelSyncProcess.h"

namespace sv {

void RetrieveScreenPanelFromResourcesCommand::Execute() {
    const auto provider = ProcessProvider.get();
    if (*ParamSyncLoad) {
        const auto process = provider->Get<RetrieveResourcesPanelSyncProcess>();
        process->PanelVo = VO.get();
        process->Start();
        // The template was delivered inside Start, so the process can go back already.
        provider->Return(process);
        return;
    }
    const auto process = provider->Get<RetrieveResourcesPanelProcess>();
    process->VO = VO.get();
    // This load outlives Execute, so the process is not returned here.
    process->AutoReturn = true;
    process->Start();
}

}  // namespace sv
