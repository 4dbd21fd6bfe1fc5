/*
 * Asks the shared screen helper to open the minigun ammo screen and keeps no state.
 */
#include "game/gameplay/mounts/ShowMinigunAmmoScreenCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void ShowMinigunAmmoScreenCommand::Execute() {
    ScreenSignalsExt::Open(*screenSignals, GameScreens::MinigunAmmo);
}

}  // namespace sv
