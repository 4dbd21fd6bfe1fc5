/*
 * Rebuilds the mounted player's vicinity from the unit model and then lets him aim and fight by
 * himself; a player who has no soldier component or rides no mech is left unchanged.
 */
#include "game/gameplay/combat/AllowPlayerCombatOnMechCommand.h"

#include <vector>

#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/GameObject.h"

namespace sv {

void AllowPlayerCombatOnMechCommand::Execute() {
    const auto player = runtimeUnitModel->GetPlayer();
    auto* soldier =
        player && player->gameObjectRef ? player->gameObjectRef->GetComponent<PlayerSoldier>() : nullptr;
    if (soldier == nullptr || !soldier->currentMount ||
        soldier->currentMount->mountType != MountType::MECH) {
        return;
    }
    std::vector<BaseEntityMono*> enemies;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        // Team 0 is the player's own side; the object check guards the component lookup below.
        if (unit->team != 0 && unit->isCombatUnit && !unit->unitStatsVo.isDead() &&
            unit->gameObjectRef) {
            if (auto* enemy = unit->gameObjectRef->GetComponent<BaseUnitMono>()) {
                enemies.push_back(enemy);
            }
        }
    }
    // Cleared before filling, because the command runs repeatedly.
    soldier->ClearVicinity();
    soldier->AddUnitsToVicinity(enemies);
    soldier->unitVo()->canEngageNonThreatUnits = true;
    soldier->aiFeatures.SetFlag(AIFlags::CAN_AIM, true);
    soldier->AllowAutonomousCombat(true);
}

}  // namespace sv
