/*
 * Shuts a level down in order: the views under the managers object are disabled, the screen keys
 * are cleared, and the inherited ReleaseNextFrame ends the step. A missing managers object skips
 * only the first part.
 */
#include "game/gameplay/level/DisableAllManagersCommand.h"

#include "framework/view/MVCView.h"
#include "game/data/screens/ScreenLayers.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "platform/engine/Debug.h"

namespace sv {

void DisableAllManagersCommand::Execute() {
    DisableManagers();
    ClearEveryScreenKey();
    ReleaseNextFrame();
}

// Either a null context object or a missing child leaves nothing to disable, so Execute goes
// straight on to the screens.
void DisableAllManagersCommand::DisableManagers() {
    GameObject* root = context.get().get();
    Transform* managers = root != nullptr ? root->transform()->Find(kManagersName) : nullptr;
    if (managers == nullptr) {
        return;
    }
    Debug::Log("<color=orange> Disabling Managers From Context " + root->name() + " </color>");
    // Looks at direct children only, and a child without an MVCView is left alone.
    for (int i = 0; i < managers->childCount(); ++i) {
        auto* view = managers->GetChild(i)->gameObject()->GetComponent<MVCView>();
        if (view != nullptr) {
            Debug::Log("<color=yellow> Manager Found -> " + view->name() + " disabling </color>");
            view->SetEnabled(false);
        }
    }
}

void DisableAllManagersCommand::ClearEveryScreenKey() {
    for (const ScreenLayerRow& row : ScreenLayers::Rows()) {
        ScreenSignalsExt::Clear(*screenSignals, row.key);
    }
}

}  // namespace sv
