/*
 * Passes over the units twice: the first pass collects the friendly helicopters, the second hands
 * them and the player's soldier to the enemies and rewrites their AI settings. The list has to be
 * complete before the first enemy receives it, which is why the passes are separate.
 */
#include "game/gameplay/combat/SetEnemyIdleStateCommand.h"

#include <vector>

#include "game/entities/units/CombatUnit.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SetEnemyIdleStateCommand::Execute() {
    std::vector<BaseEntityMono*> helicopters;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->team == 0 && unit->unitType == UnitType::HELICOPTER && unit->gameObjectRef) {
            if (auto* helicopter = unit->gameObjectRef->GetComponent<BaseUnitMono>()) {
                helicopters.push_back(helicopter);
            }
        }
    }
    const auto player = runtimeUnitModel->GetPlayer();
    BaseEntityMono* soldier = player && player->gameObjectRef
                                  ? player->gameObjectRef->GetComponent<BaseUnitMono>()
                                  : nullptr;
    // A mask with each bit set except the charge flag. It is applied before kGuardFlags is added,
    // so the enemy's other flags survive.
    const auto noCharge = ~Enum<AIFlags>::ToNumber(AIFlags::CAN_MOVE_FOR_COMBAT);
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->team == 0 || !unit->gameObjectRef) {
            continue;
        }
        // Enemies whose object has no CombatUnit have no AI settings to change and are left alone.
        auto* enemy = unit->gameObjectRef->GetComponent<CombatUnit>();
        if (enemy == nullptr) {
            continue;
        }
        // Added to what it already watches.
        if (soldier != nullptr) {
            enemy->AddUnitToVicinity(soldier);
        }
        enemy->AddUnitsToVicinity(helicopters);
        enemy->aiFeatures.allowAutonomousCombat = true;
        enemy->aiFeatures.prioritizePlayer = true;
        enemy->aiFeatures.aiFlags = Enum<AIFlags>::FromNumber(
            (Enum<AIFlags>::ToNumber(enemy->aiFeatures.aiFlags) & noCharge) | kGuardFlags);
    }
}

}  // namespace sv
