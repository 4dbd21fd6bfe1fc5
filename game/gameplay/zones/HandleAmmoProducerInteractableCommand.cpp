/*
 * Feeds grey tags from the player's wallet into the ammunition factory he stands at. Entering and
 * leaving zones sets the current zone and the building held in ammo_; OnUpdate then paces the
 * feeding and FeedOneTag moves a single tag. The level signal supplies the time from which the
 * delay after building is counted.
 */
#include "game/gameplay/zones/HandleAmmoProducerInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"
#include "game/data/ext/ICurrencyStacker.h"
#include "platform/engine/Time.h"

namespace sv {

void HandleAmmoProducerInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    modelSignals->OnHqBuildingLevelUpdated.AddListener(
        this, &HandleAmmoProducerInteractableCommand::OnHqBuildingLevelUpdated);
}

void HandleAmmoProducerInteractableCommand::OnRemove() {
    BaseOnPlayerInteractableCommand::OnRemove();
    modelSignals->OnHqBuildingLevelUpdated.RemoveListener(
        this, &HandleAmmoProducerInteractableCommand::OnHqBuildingLevelUpdated);
}

void HandleAmmoProducerInteractableCommand::OnHqBuildingLevelUpdated(
    const std::shared_ptr<HqBuildingVo>& building) {
    // Level 1 alone restarts the delay, so later upgrades do not interrupt the feeding. With no
    // such signal heard, spawnTime_ stays 0 and the delay covers just the first 2 s of the clock.
    if (building && building->buildingType == BuildingType::AMMO_BUILDING &&
        building->buildingStatsVo.buildingLevel == 1) {
        spawnTime_ = Time::time();
    }
}

void HandleAmmoProducerInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    ammo_.Enter(zone);
}

void HandleAmmoProducerInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    ammo_.Exit(zone);
}

void HandleAmmoProducerInteractableCommand::OnUpdate() {
    if (!playerUnit || !playerUnit->canInteract()) {
        return;
    }
    const float now = Time::time();
    AmmoHqBuildingMono* ammo = ammo_.get();
    if (now - lastDrawTime_ < kServiceZoneStepSeconds || currentInteractablePlayerIsIn() == nullptr ||
        ammo == nullptr || now - spawnTime_ < kSpawnDelay) {
        return;
    }
    // The step is used up before room and tags are tested, so a full factory or an empty wallet is
    // asked again after a whole step, not on the next frame.
    lastDrawTime_ = now;
    CurrencyVo& wallet = *playerModel->PlayerCurrency();
    if (!ammo->TempHasCapacity() || wallet.GetCurrency(CurrencyType::DOG_TAG_GREY) < 1) {
        return;
    }
    FeedOneTag(*ammo, wallet);
}

void HandleAmmoProducerInteractableCommand::FeedOneTag(AmmoHqBuildingMono& ammo,
                                                       CurrencyVo& wallet) {
    const ICurrencyStacker* stacker = CurrencyExt::StackerOf(wallet);
    // The pose is read before the tag is spent, while the tag still counts as part of the
    // soldier's pile.
    const std::optional<TransformVo> from =
        stacker != nullptr ? stacker->NextVisualItemPose(CurrencyType::DOG_TAG_GREY) : std::nullopt;
    ammo.TempAddGreyTag(from.value_or(TransformVo::Empty()), !from.has_value());
    wallet.SpendCurrency(CurrencyType::DOG_TAG_GREY, 1, CurrencySource::AMMO_PRODUCER);
}

}  // namespace sv
