/*
 * Awake creates a copy of the assigned prefab, only in a debug build and only while
 * temp_HasGameInitOnce is still unset.
 */
#include "game/core/app/PerformanceToolManager.h"

#include "game/data/utils/TempFlags.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace sv {

void PerformanceToolManager::Awake() {
    if (!TempFlags::temp_HasGameInitOnce && Debug::isDebugBuild() && PerformanceToolPrefab) {
        Object::Instantiate(PerformanceToolPrefab.get());
    }
}

}  // namespace sv
