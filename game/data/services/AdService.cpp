#include "game/data/services/AdService.h"

#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/RemoteConfigVars.h"

namespace sv {

// The rules in the order they are asked: the cheap flags first, the SDK's readiness late.
bool AdService::ShouldShowInter() const {
    return !iapModel->HasNoAdsPurchased() && !AdManager::IsInterstetialVisible() &&
           !AdManager::IsIRewardedVisible() && AdManager::IsInterstitalIntervalReached() &&
           AdManager::IsInterAvailable() && iapModel->IsInitialized() &&
           playerModel->currentLevelIndex() >= RemoteConfigVars::ads_int_min_level;
}

void AdService::TryShowInterstitial(const std::string& placement, CloseCallback onClose) {
    if (ShouldShowInter()) {
        AdManager::DisplayInterstitialForce(placement, std::move(onClose));
    }
}

}  // namespace sv
