/*
 * Moves grey tags one at a time from the player's wallet into the purchase wallet of the building
 * whose zone he is in. Entry and exit keep the stored building up to date, and the update pays
 * into it on a timer. The purchase signal, listened to from init to removal, makes the command
 * forget the building, which stops the payments until a zone is entered again.
 */
#include "game/gameplay/zones/HandleMountPurchaseInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"
#include "platform/engine/Time.h"

namespace sv {

void HandleMountPurchaseInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    mountSignals->OnMountPurchased.AddListener(this,
                                               &HandleMountPurchaseInteractableCommand::OnMountPurchased);
}

void HandleMountPurchaseInteractableCommand::OnRemove() {
    BaseOnPlayerInteractableCommand::OnRemove();
    // Mirrors the listener added in OnInit, so that the signal does not call a command that has
    // been removed.
    mountSignals->OnMountPurchased.RemoveListener(
        this, &HandleMountPurchaseInteractableCommand::OnMountPurchased);
}

void HandleMountPurchaseInteractableCommand::OnMountPurchased() {
    mountHqBuildingMono_.Forget();
}

void HandleMountPurchaseInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    mountHqBuildingMono_.Enter(zone);
}

void HandleMountPurchaseInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    mountHqBuildingMono_.Exit(zone);
}

void HandleMountPurchaseInteractableCommand::OnUpdate() {
    const float now = Time::time();
    MountHqBuildingMono* building = mountHqBuildingMono_.get();
    if (!playerUnit || !playerUnit->canInteract() || now - lastInteractTime_ < kTagInterval ||
        building == nullptr) {
        return;
    }
    const auto& vo = building->mountBuildingVo();
    if (!vo || vo->isMountPresent) {
        return;
    }
    CurrencyVo& player = *playerModel->PlayerCurrency();
    CurrencyVo& wallet = vo->mountPurchaseCurrencyVo;
    // The price is compared before each tag: at a price of 30 a wallet holding 29 takes one more,
    // and at 30 it takes none.
    if (wallet.GetCurrency(CurrencyType::DOG_TAG_GREY) <
            vo->GetClampedMountPriceForCurrentBuildingLevel() &&
        player.GetCurrency(CurrencyType::DOG_TAG_GREY) >= 1) {
        CurrencyExt::VisualTransaction(player, wallet, CurrencyType::DOG_TAG_GREY, 1,
                                       CurrencySource::MOUNT_PURCHASE);
        // Stamped only when a tag was paid, so a player who had none pays on the first update
        // after he gets one.
        lastInteractTime_ = now;
    }
}

}  // namespace sv
