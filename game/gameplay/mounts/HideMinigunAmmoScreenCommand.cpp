/*
 * Running the command sends one clear request for the minigun ammunition screen through the screen
 * signals.
 */
#include "game/gameplay/mounts/HideMinigunAmmoScreenCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void HideMinigunAmmoScreenCommand::Execute() {
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::MinigunAmmo);
}

}  // namespace sv
