/*
 * Hides the banner at once, with no delay, when either condition holds, and otherwise leaves it
 * alone.
 */
#include "game/services/ads/CheckIfBannerShouldBeHiddenCommand.h"

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/ZelOfflineDetection.h"

namespace sv {

void CheckIfBannerShouldBeHiddenCommand::Execute() {
    if (iapModel->HasNoAdsPurchased() || ZelOfflineDetection::ConnectionLost()) {
        AdManager::HideBanner(0);
    }
}

}  // namespace sv
