/*
 * Empties the medic tent's list of wounded into the soldier stack while the player is present.
 * Entry finds the stack building and sets the presence flag, and the update waits until there are
 * wounded, no combat is on and a stack is known. It then walks the list in one go, checking for
 * room before each soldier and handing him to ReturnToDuty, which restores him and runs the stack
 * commands.
 */
#include "game/gameplay/zones/HandleMedicTentGetSoldiersInteractableCommand.h"

#include "game/data/ext/BuildingVoExt.h"
#include "game/data/ext/UnitStackBuildingExt.h"
#include "game/entities/units/FootSolider.h"
#include "game/gameplay/buildings/AddUnitToStackCommand.h"
#include "game/gameplay/buildings/MoveUnitToStackPositionCommand.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "game/gameplay/analytics/MedicInteractedLog.h"

namespace sv {

void HandleMedicTentGetSoldiersInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    SetCurrentInteractablePlayerIsIn(&zone);
    if (medicTent_.Enter(zone) == nullptr) {
        return;
    }
    // Stays null when the stack building or its object cannot be found; the update then leaves the
    // wounded where they are.
    UnitStackingHqBuildingMono* stack = nullptr;
    BuildingVoExt::TryToGetGameObjectRefComponent(
        runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK).get(), stack);
    soliderStackHqBuilding_ = stack;
    isPlayerPresent_ = true;
}

void HandleMedicTentGetSoldiersInteractableCommand::OnInteractableExit(IInteractable& zone) {
    BaseOnPlayerInteractableCommand::OnInteractableExit(zone);
    if (medicTent_.Exit(zone)) {
        isPlayerPresent_ = false;
    }
}

void HandleMedicTentGetSoldiersInteractableCommand::OnUpdate() {
    const MedicTentHqBuildingMono* tent = medicTent_.get();
    const auto& vo = tent != nullptr ? tent->medicTentVo() : nullptr;
    if (!isPlayerPresent_ || vo == nullptr || !vo->hasWoundedSoldiers() ||
        CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT) || !soliderStackHqBuilding_) {
        return;
    }
    SendSoldiersToStack(*vo, *soliderStackHqBuilding_);
}

bool HandleMedicTentGetSoldiersInteractableCommand::IsStackFull(
    const UnitStackingHqBuildingMono& stack) const {
    const auto& vo = stack.unitStackBuildingVo();
    const auto* units = vo != nullptr ? unitStackModel->GetAllUnitsIn(vo->id) : nullptr;
    // A stack without a unit list counts as holding nobody.
    const std::size_t held = units != nullptr ? units->size() : 0;
    return static_cast<std::int32_t>(held) >= UnitStackBuildingExt::GetMaxUnitCount(vo.get());
}

// The last brought in goes first; a full stack stops the walk, and only a walk that came
// through the whole list is logged.
void HandleMedicTentGetSoldiersInteractableCommand::SendSoldiersToStack(
    MedicTentVo& tent, const UnitStackingHqBuildingMono& stack) {
    std::vector<std::string>& wounded = tent.woundedSoldierList;
    bool sent = false;
    // Walking backwards lets the erase below shift only entries already visited. The test comes
    // before the decrement, so an empty list ends the loop at once and the unsigned index never
    // wraps inside it.
    for (std::size_t i = wounded.size(); i-- > 0;) {
        // Asked again for each soldier, as the one before may have taken the last place. With
        // three wounded and two free places, two are sent, the third stays in the list and nothing
        // is logged.
        if (IsStackFull(stack)) {
            return;
        }
        const auto unit = unitModel->FindUnitById(wounded[i]);
        // An id without a unit is passed over and keeps its place in the list.
        if (!unit) {
            continue;
        }
        ReturnToDuty(unit);
        wounded.erase(wounded.begin() + static_cast<std::ptrdiff_t>(i));
        sent = true;
    }
    if (sent) {
        commandBinder->RunCommand<MedicInteractedLog>();
    }
}

void HandleMedicTentGetSoldiersInteractableCommand::ReturnToDuty(
    const std::shared_ptr<UnitVo>& unit) {
    // A unit without a FootSolider object skips the healing but still joins the stack below.
    if (auto* soldier =
            unit->gameObjectRef ? unit->gameObjectRef->GetComponent<FootSolider>() : nullptr) {
        unit->markedAsInjured = false;
        soldier->Heal(unit->unitStatsVo.maxHealth);
        soldier->Revive();
        // The flag is added with a bitwise or on the numbers, so the soldier's other AI flags are
        // kept.
        soldier->aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(
            Enum<AIFlags>::ToNumber(soldier->aiFeatures.aiFlags) |
            Enum<AIFlags>::ToNumber(AIFlags::CAN_MOVE));
    }
    commandBinder->RunCommand<AddUnitToStackCommand>(unit);
    commandBinder->RunCommand<MoveUnitToStackPositionCommand>(unit);
}

}  // namespace sv
