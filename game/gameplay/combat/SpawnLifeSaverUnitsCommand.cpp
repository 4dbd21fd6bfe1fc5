/*
 * Adds the stretcher unit to the runtime model when the updated building is a medic tent above
 * level 0 and the unit is not there yet. It clones a data template, places the clone at the tent,
 * adds it and then announces it.
 */
#include "game/gameplay/combat/SpawnLifeSaverUnitsCommand.h"

#include <algorithm>

#include "game/data/ext/EntityVoExt.h"
#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SpawnLifeSaverUnitsCommand::Execute() {
    const HqBuildingVo& tent = *updatedBuilding;
    if (tent.buildingType != BuildingType::MEDIC_TENT || tent.buildingStatsVo.buildingLevel == 0) {
        return;
    }
    const auto& units = runtimeUnitModel->AllUnits();
    if (std::count_if(units.begin(), units.end(), [](const auto& unit) {
            return unit->unitType == UnitType::LIFE_SAVER;
        }) == 1) {
        return;
    }
    const auto* tentMono =
        tent.gameObjectRef ? tent.gameObjectRef->GetComponent<MedicTentHqBuildingMono>() : nullptr;
    if (tentMono == nullptr) {
        return;
    }
    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(
        entityDataModel->GetDataFor(PoolKey::Solider_LifeSaver_F));
    auto bearer = EntityVoExt::CloneNewInstance(templateVo, *entityIds, "");
    if (!bearer) {
        return;
    }
    // A tent without its own spawn point falls back to the tent's transform.
    const Transform* spawn = tentMono->lifeSaverSpawnPos ? tentMono->lifeSaverSpawnPos.get()
                                                         : tentMono->transform();
    // The pose is written before AddUnit and the signal, so whoever reacts to either reads the
    // final position.
    bearer->cachedPosition = spawn->position();
    bearer->cachedRotation = spawn->rotation();
    bearer->cachedScale = Vector3::one();
    runtimeUnitModel->AddUnit(bearer);
    gameplaySignals->OnLifeSaverSpawned.Dispatch(bearer);
}

}  // namespace sv
