/*
 * Heals the soldier on a timer while the zone flag is set, stamping the time after each heal.
 */
#include "game/gameplay/zones/HandleHealInteractableCommand.h"

#include "platform/engine/Time.h"

namespace sv {

void HandleHealInteractableCommand::OnUpdate() {
    const float now = Time::time();
    if (!isInHealZone_ || !playerUnit || now - lastHealTime_ <= kHealEverySeconds) {
        return;
    }
    playerUnit->Heal(kHealAmount);
    lastHealTime_ = now;
}

}  // namespace sv
