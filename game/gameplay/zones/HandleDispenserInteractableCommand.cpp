/*
 * Moves currency from dispensers into the player's wallet while he stands in their zones. Entering
 * resolves the zone to its building data, chooses the pace and lists the building; leaving takes
 * it off the list. OnUpdate runs the timed steps over that list and MoveOne does each single
 * transfer with its own limit tests.
 */
#include "game/gameplay/zones/HandleDispenserInteractableCommand.h"

#include <algorithm>
#include <array>

#include "game/data/ext/CurrencyExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/store/EnumTable.h"

namespace sv {

namespace {

// Within a step the types are served in this order, so grey tags get the last free places in the
// wallet before yellow ones and ammunition.
constexpr std::array kHandedOut{CurrencyType::DOG_TAG_GREY, CurrencyType::DOG_TAG_YELLOW,
                                CurrencyType::AMMO};

}  // namespace

std::shared_ptr<CurrencyHolderBuildingVo> HandleDispenserInteractableCommand::DispenserOf(
    IInteractable& zone) {
    // Null covers a zone of another type, a zone without an object or entity, and an entity whose
    // data is not a currency holder; callers need just the one test.
    if (zone.interactableType() != InteractableType::DISPENSER) {
        return nullptr;
    }
    GameObject* object = zone.GetGameObject();
    const auto* entity = object != nullptr ? object->GetComponent<BaseEntityMono>() : nullptr;
    return entity != nullptr
               ? std::dynamic_pointer_cast<CurrencyHolderBuildingVo>(entity->baseGameEntityVo())
               : nullptr;
}

void HandleDispenserInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    const auto building = DispenserOf(zone);
    if (!building) {
        return;
    }
    const CurrencyVo& wallet = building->currencyVo;
    // The pace is chosen on entry and kept while the dispenser drains: 51 grey tags give five
    // moves a step, 50 give one. Ammunition does not count towards it.
    fasterInteraction_ = wallet.GetCurrency(CurrencyType::DOG_TAG_GREY) > kFasterAbove ||
                         wallet.GetCurrency(CurrencyType::DOG_TAG_YELLOW) > kFasterAbove;
    analyticsSignals->OnItemInteract.Dispatch(ItemInteractArgs{
        building->id, building->name, Enum<BuildingType>::ToString(building->buildingType)});
    // A building listed twice would pay out twice in each step.
    if (std::find(currentBuildings_.begin(), currentBuildings_.end(), building) ==
        currentBuildings_.end()) {
        currentBuildings_.push_back(building);
    }
}

void HandleDispenserInteractableCommand::OnInteractableExit(IInteractable& zone) {
    if (const auto building = DispenserOf(zone)) {
        fasterInteraction_ = false;
        std::erase(currentBuildings_, building);
    }
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
}

void HandleDispenserInteractableCommand::OnUpdate() {
    if (currentBuildings_.empty() || Time::time() - lastInteractTime_ < defaultInteractTime) {
        return;
    }
    CurrencyVo& player = *playerModel->PlayerCurrency();
    // A full wallet returns before the time is stored, so the flow resumes on the first frame with
    // room again.
    if (player.IsCapacityFull(0)) {
        return;
    }
    // Time beyond the step is not carried over: at 60 frames a second a step falls on every fifth
    // frame, about 0.083 s.
    lastInteractTime_ = Time::time();
    const int moves = fasterInteraction_ ? kFasterMoves : 1;
    // A tag moved may raise a leave of the zone, which takes the building off the list: the
    // list is walked by index and the building held while its tags move.
    for (std::size_t i = 0; i < currentBuildings_.size(); ++i) {
        const std::shared_ptr<CurrencyHolderBuildingVo> building = currentBuildings_[i];
        CurrencyVo& dispenser = building->currencyVo;
        for (const CurrencyType type : kHandedOut) {
            // MoveOne reports a full line before it looks at the dispenser, so a type that is not
            // in stock is skipped here and raises no report.
            if (dispenser.GetCurrency(type) <= 0) {
                continue;
            }
            for (int i = 0; i < moves; ++i) {
                MoveOne(dispenser, type);
            }
        }
    }
}

void HandleDispenserInteractableCommand::MoveOne(CurrencyVo& dispenser, CurrencyType type) {
    CurrencyVo& player = *playerModel->PlayerCurrency();
    if (player.IsCurrencyCapacityFull(type, 0)) {
        modelSignals->OnPlayerCurrencyMaxItemCapacity.Dispatch(type);
        return;
    }
    // Tested before every tag, so a step of five never carries the wallet past its total.
    if (dispenser.GetCurrency(type) <= 0 || player.IsCapacityFull(0)) {
        return;
    }
    CurrencyExt::VisualTransaction(dispenser, player, type, 1, CurrencySource::INITIAL_DISPENSER);
}

}  // namespace sv
