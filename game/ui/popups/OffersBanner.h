#pragma once

#include "game/data/models/IIAPModel.h"
#include "game/services/frontends/AdManager.h"
#include "game/services/frontends/ZelOfflineDetection.h"

namespace sv {

// An offer screen gives the banner back as it goes: only to a player who still sees ads and
// only while the connection is up.
inline void ShowBannerUnlessNoAds(IIAPModel& iapModel) {
    AdManager::SetBannerVisible(!iapModel.HasNoAdsPurchased() && !ZelOfflineDetection::ConnectionLost(),
                                0.0f);
}

}  // namespace sv
