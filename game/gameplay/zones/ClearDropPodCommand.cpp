#include "game/gameplay/zones/ClearDropPodCommand.h"

#include "game/gameplay/zones/DropPodSearch.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void ClearDropPodCommand::Execute() {
    const auto pod = FindDropPod(*runtimeBuildingModel);
    if (!pod || !pod->gameObjectRef) {
        return;
    }
    Retain();
    Transform* shrinking = pod->gameObjectRef->transform();
    // Ended or stopped, the pod goes at its own size (its object returns to the pool).
    TransformTweens::Scale(shrinking, 0.0f, kShrinkSeconds)
        .SetDelay(kDelay)
        .OnKill([self = shared_from_this(), this, pod] {
            if (pod->gameObjectRef) {
                pod->gameObjectRef->transform()->SetLocalScale(Vector3::one());
            }
            runtimeBuildingModel->RemoveBuilding(pod);
            Release();
        });
}

}  // namespace sv
