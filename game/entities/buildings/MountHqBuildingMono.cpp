/*
 * Keeps the purchase area and the parked mount in step with the mount data, refreshing both
 * whenever that data is bound or updated.
 */
#include "game/entities/buildings/MountHqBuildingMono.h"

#include "game/entities/currency/BaseCurrencyStacker.h"
#include "platform/engine/GameObject.h"

namespace sv {

void MountHqBuildingMono::SetMountPurchaseAreaEnabled() {
    const auto& vo = mountBuildingVo();
    if (vo == nullptr) {
        return;
    }
    for (const auto& root : levelVisualRoots) {
        if (!root) {
            continue;
        }
        for (Transform* child : root->children()) {
            // Each level root is searched, not just the current one, and only its first direct
            // child with this name is switched.
            if (child->gameObject()->name() == kPurchaseHolderName) {
                child->gameObject()->SetActive(!vo->isMountPresent);
                break;
            }
        }
    }
}

void MountHqBuildingMono::SetMountVisualActive() {
    const auto& vo = mountBuildingVo();
    if (vo == nullptr) {
        return;
    }
    // A grabbed mount still counts as present, so riding it away hides the parked look without
    // bringing the purchase area back.
    const bool parked = vo->isMountPresent && !vo->isMountGrabbed;
    const MountType mount = vo->GetClampedMountForCurrentBuildingLevel();
    for (const MountVisualMap& map : mountVisualMaps) {
        if (map.visualRoot) {
            // Entries that don't match are switched off in the same pass, which clears the look of
            // an earlier level.
            map.visualRoot->SetActive(parked && map.mountType == mount);
        }
    }
}

void MountHqBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseHqBuildingMono::OnUnitVoSet(vo);
    if (const auto& building = mountBuildingVo(); building != nullptr && purchaseMountCurrencyStacker) {
        // Points at the wallet inside the building data while sharing ownership of the whole data
        // object.
        purchaseMountCurrencyStacker->BindCurrencyVo(
            std::shared_ptr<CurrencyVo>(building, &building->mountPurchaseCurrencyVo));
    }
    SetMountPurchaseAreaEnabled();
    SetMountVisualActive();
}

void MountHqBuildingMono::OnUnitVoUpdated() {
    BaseHqBuildingMono::OnUnitVoUpdated();
    SetMountPurchaseAreaEnabled();
    SetMountVisualActive();
}

}  // namespace sv
