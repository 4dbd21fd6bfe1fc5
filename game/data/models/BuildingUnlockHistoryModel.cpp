/*
 * Fills the set of names from the save store after injection, or starts and saves an empty one.
 */
#include "game/data/models/BuildingUnlockHistoryModel.h"

namespace sv {

void BuildingUnlockHistoryModel::Load() {
    names_ = saveStore->Load(kKey, std::set<std::string>());
}

void BuildingUnlockHistoryModel::PostConstruct() {
    if (HasSavedProgress()) {
        Load();
    } else {
        names_.clear();
        Save();
    }
}

}  // namespace sv
