/*
 * Keeps the headquarters buildings, their default offsets and the configuration that lists their
 * placements. Buildings and offsets lie under separate keys: the offsets are written by the first
 * Save() that finds none, or anew by ResetDefaultHqBuildingOffsetFromOrigin(). PostConstruct() has
 * to load the configuration before GetConfig() can return placements. Load() refreshes the
 * spawners first and announces the whole list afterwards.
 */
#include "game/data/models/RuntimeHqModel.h"

#include <algorithm>

#include "game/data/models/EntityLists.h"
#include "game/data/vo/SpawnerBuildingVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"

namespace sv {

void RuntimeHqModel::PostConstruct() {
    config_ = Resources::Load<CD_PlayerHqConfig>(CD_PlayerHqConfig::kPath);
    if (!config_) {
        Debug::LogError(std::string("Headquarters model: no \"") + CD_PlayerHqConfig::kPath + "\"");
    }
}

void RuntimeHqModel::AddBuilding(const std::shared_ptr<HqBuildingVo>& building) {
    buildings_.push_back(building);
    modelSignals->OnHqBuildingAdded.Dispatch(building);
}

void RuntimeHqModel::RemoveBuilding(const std::shared_ptr<HqBuildingVo>& building) {
    // Clear() hands in a reference to the list's last element, which would dangle after the erase
    // if no copy were held.
    const std::shared_ptr<HqBuildingVo> removed = building;  // may refer into the list
    RemoveFirstEqual(buildings_, *removed);
    modelSignals->OnHqBuildingRemoved.Dispatch(removed);
}

const std::vector<BuildingPlacement>& RuntimeHqModel::GetConfig() const {
    // Static, so that a reference can be returned without a configuration; the reset then logs
    // each building as unmatched.
    static const std::vector<BuildingPlacement> none;
    return config_ ? config_->headquartersConfigVo.buildingPlacements : none;
}

HqBuildingOffsets RuntimeHqModel::defaultHqBuildingsOffsetFromOrigin() const {
    return saveStore->Load(kOffsets, HqBuildingOffsets());
}

std::shared_ptr<HqBuildingVo> RuntimeHqModel::GetBuildingById(std::string_view id) const {
    return FindById(buildings_, id);
}

std::shared_ptr<HqBuildingVo> RuntimeHqModel::GetBuildingByType(BuildingType type) const {
    // Several buildings may share a type; the first in list order is returned.
    const auto it = std::find_if(buildings_.begin(), buildings_.end(),
                                 [type](const auto& b) { return b->buildingType == type; });
    return it == buildings_.end() ? nullptr : *it;
}

void RuntimeHqModel::ResetDefaultHqBuildingOffsetFromOrigin() {
    const std::vector<BuildingPlacement>& placements = GetConfig();
    // Starts empty rather than from the stored offsets, so a building without a placement has no
    // entry afterwards, even if it had one before.
    HqBuildingOffsets offsets;
    for (const auto& building : buildings_) {
        const auto placement =
            std::find_if(placements.begin(), placements.end(),
                         [&building](const auto& p) { return p.placementName == building->name; });
        if (placement == placements.end()) {
            Debug::LogError("Headquarters model: no placement named \"" + building->name + "\"");
            continue;
        }
        offsets.Set(building->name, placement->localPosition);
    }
    saveStore->Save(kOffsets, offsets);
}

void RuntimeHqModel::Save() {
    // Only a save that finds no offsets records them. A building at (2, 0, 3) on that save and at
    // (5, 0, 3) on the next keeps (2, 0, 3) as its default.
    if (!saveStore->HasKey(kOffsets)) {
        HqBuildingOffsets offsets;
        for (const auto& building : buildings_) {
            offsets.Set(building->name, building->cachedPosition.ToVector3());
        }
        saveStore->Save(kOffsets, offsets);
    }
    saveStore->Save(kKey, buildings_);
}

void RuntimeHqModel::TakeCurrentSpawnTable(HqBuildingVo& building) const {
    // The list mixes plain buildings and spawners; a plain one has no spawn table and is left as
    // loaded.
    auto* spawner = dynamic_cast<SpawnerBuildingVo*>(&building);
    if (spawner == nullptr) {
        return;
    }
    const auto* current =
        dynamic_cast<const SpawnerBuildingVo*>(entityDataModel->GetDataFor(spawner->poolKey).get());
    // When the pool key leads to no spawner template, the table from the save stays in use.
    if (current != nullptr) {
        spawner->entitiesToSpawn = current->entitiesToSpawn;
    }
}

void RuntimeHqModel::Load() {
    if (!HasSavedProgress()) {
        // No signal goes out on this path, since the list was not replaced.
        return;
    }
    buildings_ = saveStore->Load(kKey, HqBuildingList());
    // Nulls have to go first: the loop below dereferences each entry, and GetBuildingByType()
    // reads through the pointers unchecked.
    std::erase(buildings_, nullptr);
    // Done before the dispatch, so listeners receive the refreshed tables.
    for (const auto& building : buildings_) {
        TakeCurrentSpawnTable(*building);
    }
    modelSignals->OnHqBuildingsLoaded.Dispatch(buildings_);
}

void RuntimeHqModel::Clear() {
    while (!buildings_.empty()) {
        RemoveBuilding(buildings_.back());
    }
    saveStore->DeleteKey(kKey);
}

}  // namespace sv
