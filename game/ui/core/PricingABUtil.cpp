/*
 * Sets its object's active state in Awake by comparing the player's group with showIf.
 */
#include "game/ui/core/PricingABUtil.h"

#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/GameObject.h"

namespace sv {

void PricingABUtil::Awake() {
    gameObject()->SetActive(ServicesKit::GetGroupForABTest("pricing") == showIf);
}

}  // namespace sv
