/*
 * Puts one prop under the rank area's object at start and removes it on a qualifying purchase or
 * when the updater is removed. The purchase model decides both times whether the offer still
 * applies, and the single stored reference tracks the prop in between.
 */
#include "game/gameplay/zones/StarterPackPromoterUpdater.h"

#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "platform/engine/GameObject.h"

namespace sv {

void StarterPackPromoterUpdater::OnInit() {
    BaseUpdaterCommand::OnInit();
    gameplaySignals->OnHqTransferAnimEnded.AddListener(
        this, &StarterPackPromoterUpdater::OnHqTransferAnimEnded);
    iapSignals->OnProductPurchased.AddListener(this, &StarterPackPromoterUpdater::OnProductPurchased);
    // The listeners above are added even for an owner, which matches their unconditional removal
    // in OnRemove.
    if (!OwnsOffer()) {
        PlaceProp();
    }
}

void StarterPackPromoterUpdater::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    DestroyProp();
    gameplaySignals->OnHqTransferAnimEnded.RemoveListener(
        this, &StarterPackPromoterUpdater::OnHqTransferAnimEnded);
    iapSignals->OnProductPurchased.RemoveListener(this,
                                                  &StarterPackPromoterUpdater::OnProductPurchased);
}

bool StarterPackPromoterUpdater::OwnsOffer() const {
    return iapModel->HasNoAdsPurchased() || iapModel->HasStarterPackPurchased();
}

void StarterPackPromoterUpdater::PlaceProp() {
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    const auto* prop = prefabModel->FindPrefabOfType<StarterPackPromoterGameObject>();
    // Leaving here keeps currentObject_ empty, which DestroyProp accepts.
    if (!rankArea || !rankArea->gameObjectRef || prop == nullptr) {
        return;
    }
    const Transform* pose = prop->transform();
    GameObject* made = Object::Instantiate(prop->gameObject(),
                                           rankArea->gameObjectRef->transform(), false);
    // The prefab's own local pose is applied under the new parent, so it acts as the prop's offset
    // from the rank area.
    made->transform()->SetLocalPosition(pose->localPosition());
    made->transform()->SetLocalRotation(pose->localRotation());
    currentObject_ = made;
}

void StarterPackPromoterUpdater::OnProductPurchased(const std::string& /*id*/) {
    // The id is ignored and the model asked instead, so the model must already count the purchase
    // when this signal arrives.
    if (OwnsOffer()) {
        DestroyProp();
    }
}

void StarterPackPromoterUpdater::DestroyProp() {
    if (currentObject_) {
        Object::Destroy(currentObject_.get());
    }
    // Cleared so that a second call, such as removal after a purchase, finds nothing to destroy.
    currentObject_ = Ref<GameObject>();
}

}  // namespace sv
