/*
 * Keeps the buildings of the running level in one list, reports changes by signal and moves the
 * list to and from the save store. Adding and removing alter the list before they dispatch, so a
 * listener already sees the new state. Load() announces the list once as a whole instead of
 * building by building.
 */
#include "game/data/models/RuntimeBuildingModel.h"

#include "game/data/models/EntityLists.h"

namespace sv {

void RuntimeBuildingModel::AddBuilding(const std::shared_ptr<BuildingVo>& building) {
    buildings_.push_back(building);
    modelSignals->OnBuildingAdded.Dispatch(building);
}

void RuntimeBuildingModel::RemoveBuilding(const std::shared_ptr<BuildingVo>& building) {
    // Clear() passes buildings_.back() itself; without this copy the dispatch would use a
    // reference to an erased element.
    const std::shared_ptr<BuildingVo> removed = building;  // may refer into the list
    RemoveFirstEqual(buildings_, *removed);
    modelSignals->OnBuildingRemoved.Dispatch(removed);
}

std::shared_ptr<BuildingVo> RuntimeBuildingModel::GetBuildingById(std::string_view id) const {
    return FindById(buildings_, id);
}

void RuntimeBuildingModel::Save() {
    // Runs before the write, so that the poses it caches go into the saved records.
    CacheBoundPoses(buildings_);
    saveStore->Save(kKey, buildings_);
}

void RuntimeBuildingModel::Load() {
    if (!HasSavedProgress()) {
        buildings_.clear();
        return;
    }
    buildings_ = saveStore->Load(kKey, BuildingList());
    std::erase(buildings_, nullptr);
    modelSignals->OnBuildingsLoaded.Dispatch(buildings_);
}

void RuntimeBuildingModel::Clear() {
    while (!buildings_.empty()) {
        // The loop ends because a record equals itself, so each call finds an entry to take out;
        // among equal records the first one goes.
        RemoveBuilding(buildings_.back());
    }
    saveStore->DeleteKey(kKey);
}

}  // namespace sv
