/*
 * Empties the three callback lists when the updater object is destroyed.
 */
#include "framework/update/UpdateProviderEventHandler.h"

namespace sv {

void UpdateProviderEventHandler::OnDestroy() {
    onUpdate.Clear();
    onLateUpdate.Clear();
    onFixedUpdate.Clear();
}

}  // namespace sv
