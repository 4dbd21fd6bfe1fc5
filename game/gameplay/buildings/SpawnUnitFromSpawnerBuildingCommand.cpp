/*
 * Reads which unit the spawner makes at its level and selection, clones that unit's template, adds
 * it at the building's pose and announces it. The overrides are applied after that announcement,
 * and the final update signal comes last, so its listeners see the finished unit. With no view, no
 * choice or no usable template nothing is added or announced.
 */
#include "game/gameplay/buildings/SpawnUnitFromSpawnerBuildingCommand.h"

#include <fmt/format.h>

#include "game/data/ext/EntityVoExt.h"
#include "game/entities/units/CombatUnit.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sv {

void SpawnUnitFromSpawnerBuildingCommand::Execute() {
    const SpawnerHqBuildingMono* view = spawner.get().get();
    const auto& vo = view != nullptr ? view->spawnerBuildingVo() : nullptr;
    const SpawnerUnitData* chosen =
        vo != nullptr ? vo->GetSpawnerData(vo->buildingStatsVo.buildingLevel,
                                           vo->buildingStatsVo.selectionID)
                      : nullptr;
    if (chosen == nullptr) {
        return;
    }
    // A copy: the chain below may change the building's record.
    const SpawnerUnitData data = *chosen;
    std::shared_ptr<UnitVo> unit = NewUnit(data);
    if (!unit) {
        return;
    }
    const Transform& pose = *view->transform();
    // The pose must be in the record before AddUnit and the spawned signal, whose listeners may
    // read it.
    unit->cachedPosition = pose.position();
    unit->cachedRotation = pose.rotation();
    runtimeUnitModel->AddUnit(unit);
    gameplaySignals->OnSpawnerBuildingUnitSpawned.Dispatch(unit);
    // The chain may have ended the level and the view with it.
    if (const SpawnerHqBuildingMono* stillThere = spawner.get().get()) {
        ApplyOverrides(*stillThere, data, *unit);
    }
    // Sent even when the view is gone and the overrides were skipped, since the unit is in the
    // model either way.
    modelSignals->OnUnitUpdated.Dispatch(unit);
}

// Returns null, after logging, when the key has no template or its template is not a UnitVo.
std::shared_ptr<UnitVo> SpawnUnitFromSpawnerBuildingCommand::NewUnit(
    const SpawnerUnitData& data) const {
    const std::shared_ptr<BaseGameEntityVo> found = entityDataModel->GetDataFor(data.unitKey);
    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(found);
    if (!found) {
        Debug::LogError(fmt::format("Cant spawn because {0} is not present in entity data model",
                                    Enum<PoolKey>::ToString(data.unitKey)));
        Debug::LogError(fmt::format("Cant spawn because {0} is not UnitVo Entity", ""));
        return nullptr;
    }
    if (!templateVo) {
        Debug::LogError(fmt::format("Cant spawn because {0} is not UnitVo Entity", found->name));
        return nullptr;
    }
    std::shared_ptr<UnitVo> unit = EntityVoExt::CloneNewInstance(templateVo, *entityIds);
    // The weapon goes into the record before the unit is added; ApplyOverrides later enables the
    // same weapon on the unit's object.
    if (data.overrideWeaponType != WeaponType::NONE) {
        unit->weaponType = data.overrideWeaponType;
    }
    return unit;
}

void SpawnUnitFromSpawnerBuildingCommand::ApplyOverrides(const SpawnerHqBuildingMono& view,
                                                         const SpawnerUnitData& data,
                                                         UnitVo& unit) {
    // A level of 0 or less means no override, so the template's level stays.
    if (data.overrideUnitLevel > 0) {
        unit.unitStatsVo.unitLevel = data.overrideUnitLevel;
    }
    // The level is set above this exit, so it applies without a weapon override or a live object
    // too.
    if (data.overrideWeaponType == WeaponType::NONE || !unit.gameObjectRef) {
        return;
    }
    if (auto* combat = unit.gameObjectRef->GetComponent<CombatUnit>()) {
        if (combat->weaponList) {
            combat->weaponList->EnableWeapon(data.overrideWeaponType);
        }
        view.ApplyBoostsToUnit(*combat);
    }
}

}  // namespace sv
