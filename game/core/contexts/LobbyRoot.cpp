/*
 * After the base launch step, announces that no safe area is kept for a banner, then hides the
 * banner.
 */
#include "game/core/contexts/LobbyRoot.h"

#include "game/services/frontends/AdManager.h"

namespace sv {

void LobbyRoot::AfterLaunchContext() {
    MVCContextRoot<LobbyContext>::AfterLaunchContext();
    screenSignals->SafeAreaChanged.Dispatch(SafeAreaBannerPosition::NoSafeArea);
    AdManager::HideBanner(0.0f);
}

}  // namespace sv
