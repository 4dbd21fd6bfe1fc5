/*
 * Opens crates without an offer when the soldier comes close. Entering a crate's zone reports it
 * and puts it on a list, leaving takes it off, and OnUpdate checks the listed crates until one may
 * open. CrateBehind and ReportCrateInteract are free functions because the command for crates with
 * an offer uses them too.
 */
#include "game/gameplay/zones/HandleDropBoxInteractableCommand.h"

#include <algorithm>

#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "platform/engine/GameObject.h"

namespace sv {

DropBoxBuildingMono* CrateBehind(IInteractable& zone) {
    if (zone.interactableType() != InteractableType::DROP_BOX) {
        return nullptr;
    }
    GameObject* object = zone.GetGameObject();
    // The zone may sit on a child object, so the crate is looked for up the hierarchy.
    return object != nullptr ? object->GetComponentInParent<DropBoxBuildingMono>() : nullptr;
}

void ReportCrateInteract(AnalyticsSignals& analytics, const DropBoxBuildingMono& crate) {
    const auto& vo = crate.dropBoxBuildingVo();
    analytics.OnItemInteract.Dispatch(
        ItemInteractArgs{vo ? vo->id : std::string(), vo ? vo->name : std::string(), "DROP_BOX"});
}

void HandleDropBoxInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    DropBoxBuildingMono* crate = CrateBehind(zone);
    // Crates with an offer are turned away here and left to the other command.
    if (crate == nullptr || !crate->isRewardedDisabled()) {
        return;
    }
    ReportCrateInteract(*analyticsSignals, *crate);
    // The report above goes out on every entry, but a crate is listed once.
    if (std::none_of(currentDropBoxes.begin(), currentDropBoxes.end(),
                     [crate](const auto& known) { return known.get() == crate; })) {
        currentDropBoxes.emplace_back(crate);
    }
}

void HandleDropBoxInteractableCommand::OnInteractableExit(IInteractable& zone) {
    if (currentInteractablePlayerIsIn() == &zone) {
        SetCurrentInteractablePlayerIsIn(nullptr);
    }
    if (DropBoxBuildingMono* crate = CrateBehind(zone)) {
        std::erase_if(currentDropBoxes, [crate](const auto& known) { return known.get() == crate; });
    }
}

void HandleDropBoxInteractableCommand::OnUpdate() {
    // References to destroyed crates go first, so the loop below can use each pointer without a
    // test.
    std::erase_if(currentDropBoxes, [](const auto& crate) { return !crate; });
    const BaseUnitMono* soldier = playerUnit.get();
    if (soldier == nullptr) {
        return;
    }
    for (const Ref<DropBoxBuildingMono>& ref : currentDropBoxes) {
        DropBoxBuildingMono* crate = ref.get();
        const auto& vo = crate->dropBoxBuildingVo();
        // Being in the zone is not enough: the crate must have dropped, finished its landing
        // animation and not be open yet.
        if (!vo || !vo->hasDropped || vo->hasOpened || !crate->hasDropBoxAnimationCompleted()) {
            continue;
        }
        // The limit itself is outside: 4.9 opens the crate, exactly 5 does not.
        if (Vector3::Distance(crate->transform()->position(), soldier->transform()->position()) < kOpenWithin) {
            crate->PlayOpenAnimation();
        }
    }
}

}  // namespace sv
