/*
 * Remembers the exchange building whose zone the soldier is in and, on a fixed time step, requests
 * one tag exchange on his wallet. Entry stores the building and reports the visit to analytics,
 * exit passes the zone on so the building can be let go, and the update works from the stored
 * building and the time of the last step.
 */
#include "game/gameplay/zones/HandleExchangeInteractableCommand.h"

#include "game/data/ext/CurrencyExt.h"
#include "game/data/vo/TransformVo.h"
#include "platform/engine/Time.h"

namespace sv {

namespace {

// A missing point gives an empty pose, so the exchange is still requested without it.
TransformVo PoseOf(const Ref<Transform>& point) {
    return point ? TransformVo(*point, true) : TransformVo::Empty();
}

}  // namespace

void HandleExchangeInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    const ExchangedHqBuildingMono* exchange = exchange_.Enter(zone);
    if (exchange != nullptr && exchange->hqBuildingVo()) {
        const HqBuildingVo& vo = *exchange->hqBuildingVo();
        analyticsSignals->OnItemInteract.Dispatch(
            ItemInteractArgs{vo.id, vo.name, Enum<BuildingType>::ToString(vo.buildingType)});
    }
}

void HandleExchangeInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    exchange_.Exit(zone);
}

void HandleExchangeInteractableCommand::OnUpdate() {
    if (!playerUnit || !playerUnit->canInteract()) {
        return;
    }
    const float now = Time::time();
    const ExchangedHqBuildingMono* exchange = exchange_.get();
    if (now - lastInteractTime_ < kServiceZoneStepSeconds || exchange == nullptr) {
        return;
    }
    // Stamped before the wallet is checked, so a soldier without yellow tags also waits a full
    // step before the next look.
    lastInteractTime_ = now;
    CurrencyVo& wallet = *playerModel->PlayerCurrency();
    if (wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW) >= 1) {
        CurrencyExt::ExchangeTransaction(wallet, PoseOf(exchange->greyPoint),
                                         PoseOf(exchange->yellowPoint), *gameplaySignals);
    }
}

}  // namespace sv
