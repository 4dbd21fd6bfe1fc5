/*
 * Brings the remembered pool objects back in one sweep, and can log their names.
 */
#include "game/data/models/CustomPoolModel.h"

#include <vector>

#include "platform/engine/Debug.h"

namespace sv {

void CustomPoolModel::HideAll() {
    // Taken as a copy because OnTakenBack erases from spawned_, which would upset the loop.
    const std::vector<Ref<GameObject>> spawned(spawned_.begin(), spawned_.end());
    for (const Ref<GameObject>& object : spawned) {
        Return(object.get());
    }
    spawned_.clear();
    ForgetDestroyed();
}

void CustomPoolModel::LogSpawned() const {
    for (const Ref<GameObject>& object : spawned_) {
        if (object) {
            Debug::Log("<color=red> " + object->name() + " </color>");
        }
    }
}

}  // namespace sv
