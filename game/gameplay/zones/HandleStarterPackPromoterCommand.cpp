/*
 * Reacts to zone entries but opens the shop only for the promoter's type; nothing is remembered,
 * so each new entry opens it again.
 */
#include "game/gameplay/zones/HandleStarterPackPromoterCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void HandleStarterPackPromoterCommand::OnInteractableEnter(IInteractable& zone) {
    if (zone.interactableType() == InteractableType::STARTER_PACK_PROMOTER) {
        ScreenSignalsExt::Open(*screenSignals, GameScreens::Shop);
    }
}

}  // namespace sv
