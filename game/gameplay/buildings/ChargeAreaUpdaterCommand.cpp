/*
 * Switches a particle effect on and off from a condition tested again on each update. OnInit looks
 * up the stack's view and the charge area's particle system once, and removes the command if
 * either building does not exist. OnUpdate then compares ShouldGlow with what the particle is
 * doing.
 */
#include "game/gameplay/buildings/ChargeAreaUpdaterCommand.h"

#include "game/data/ext/UnitStackBuildingExt.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"

namespace sv {

void ChargeAreaUpdaterCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    const auto stack = runtimeHqModel->GetBuildingByType(BuildingType::SOLIDER_STACK);
    const auto chargeArea = runtimeHqModel->GetBuildingByType(BuildingType::CHARGE_AREA);
    if (!stack || !chargeArea) {
        Remove();
        return;
    }
    if (stack->gameObjectRef) {
        _stackingHqBuilding = stack->gameObjectRef->GetComponent<UnitStackingHqBuildingMono>();
    }
    if (chargeArea->gameObjectRef) {
        _readyParticle = chargeArea->gameObjectRef->GetComponentInChildren<ParticleSystem>(true);
    }
}

bool ChargeAreaUpdaterCommand::ShouldGlow() const {
    const auto& stack = _stackingHqBuilding ? _stackingHqBuilding->unitStackBuildingVo() : nullptr;
    if (stack == nullptr || CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT)) {
        return false;
    }
    const auto* units = unitStackModel->GetAllUnitsIn(stack->id);
    // A null list counts as not full. With room for 20 units, 19 keep the effect off and the 20th
    // lets it start.
    if (units == nullptr ||
        static_cast<std::int32_t>(units->size()) < UnitStackBuildingExt::GetMaxUnitCount(stack.get())) {
        return false;
    }
    const auto& level = runtimeLevelDataModel->runtimeLevelDataVo();
    return level && !level->allEnemyUnitsAreDead();
}

void ChargeAreaUpdaterCommand::OnUpdate() {
    ParticleSystem* particle = _readyParticle.get();
    if (particle == nullptr) {
        return;
    }
    const bool glow = ShouldGlow();
    // Play and Stop are called on a change only, so a running effect is not restarted each update.
    if (glow && !particle->isPlaying()) {
        particle->Play();
    } else if (!glow && particle->isPlaying()) {
        particle->Stop();
    }
}

}  // namespace sv
