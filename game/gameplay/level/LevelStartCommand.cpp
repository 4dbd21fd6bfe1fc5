#include "game/gameplay/level/LevelStartCommand.h"

#include "game/data/locator/GameContextLocator.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void LevelStartCommand::Execute() {
    Retain();
    for (const std::string_view key : kHudScreens) {
        ScreenSignalsExt::Open(*screenSignals, key);
    }
    // The battle scene's loop; a level opened without it has no interstitials to check.
    if (AdCommandService* const ads = GameContextLocator::GetAdCommandService()) {
        ads->CheckInterstitial().Forget();
    }
    Release();
}

}  // namespace sv
