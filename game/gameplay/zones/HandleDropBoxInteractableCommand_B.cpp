/*
 * Lets the player ask for the opening of a crate that carries an offer. Entering remembers one
 * crate, OnUpdate feeds its button state to button_, and a completed press sends the request and
 * forgets the crate.
 */
#include "game/gameplay/zones/HandleDropBoxInteractableCommand_B.h"

#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/gameplay/zones/HandleDropBoxInteractableCommand.h"
#include "platform/engine/Time.h"

namespace sv {

void HandleDropBoxInteractableCommand_B::OnInteractableEnter(IInteractable& zone) {
    DropBoxBuildingMono* crate = CrateBehind(zone);
    if (crate == nullptr || crate->isRewardedDisabled() ||
        (crate->dropBoxBuildingVo() && crate->dropBoxBuildingVo()->hasOpened)) {
        return;
    }
    dropBoxBuildingMono = Ref<DropBoxBuildingMono>(crate);
    // A press begun at an earlier crate must not count for this one.
    button_.Reset();
}

void HandleDropBoxInteractableCommand_B::OnInteractableExit(IInteractable& zone) {
    if (CrateBehind(zone) != nullptr) {
        dropBoxBuildingMono = Ref<DropBoxBuildingMono>();
        button_.Reset();
    }
}

void HandleDropBoxInteractableCommand_B::OnUpdate() {
    DropBoxBuildingMono* crate = dropBoxBuildingMono.get();
    if (crate == nullptr) {
        return;
    }
    if (button_.Tick(crate->isPlayerPressingButton, Time::deltaTime())) {
        const Ref<DropBoxBuildingMono> asked = dropBoxBuildingMono;
        // Cleared before the signal, so the same visit cannot ask twice; entering the zone again
        // arms it anew.
        dropBoxBuildingMono = Ref<DropBoxBuildingMono>();
        gameplaySignals->RewardedDropBoxOpen.Dispatch(asked);
        // A listener may have destroyed the crate during the dispatch, so the reference is tested
        // again.
        if (asked) {
            ReportCrateInteract(*analyticsSignals, *asked);
        }
    }
}

}  // namespace sv
