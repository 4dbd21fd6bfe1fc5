#include "framework/screen/ScreenResources.h"

#include "platform/engine/Debug.h"

namespace sv {

void DeliverPanelTemplate(ScreenSignals& signals, const std::shared_ptr<IPanelVO>& vo,
                          GameObject* panelTemplate) {
    if (panelTemplate == nullptr) {
        Debug::LogError("LoadFromResources! Panel not found!! " + vo->Key());
    }
    // Also when missing: the manager then knows the request supersedes nothing.
    signals.AfterRetrievedPanel.Dispatch(vo, Ref<GameObject>(panelTemplate));
}

}  // namespace sv
