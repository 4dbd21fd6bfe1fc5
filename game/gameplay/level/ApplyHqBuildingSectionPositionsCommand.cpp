/*
 * Has each headquarters building apply the transform cached from its record; a missing scene
 * object costs only that building its placement, since the loop goes on.
 */
#include "game/gameplay/level/ApplyHqBuildingSectionPositionsCommand.h"

#include "platform/engine/Debug.h"

namespace sv {

void ApplyHqBuildingSectionPositionsCommand::Execute() {
    for (const auto& building : hqModel->AllHqBuildings()) {
        if (!building->gameObjectRef) {
            Debug::LogError("Headquarters building " + building->name + " has no scene object");
            continue;
        }
        building->ApplyCachedTransformFromVo();
    }
}

}  // namespace sv
