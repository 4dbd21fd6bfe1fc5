/*
 * Passes the ad start-up on to the static services kit.
 */
#include "game/core/app/AdditionalInitialization.h"

#include "game/services/frontends/ServicesKit.h"

namespace sv {

void AdditionalInitialization::Start() {
    ServicesKit::StartAds(kPreferredNetwork, 0);
}

}  // namespace sv
