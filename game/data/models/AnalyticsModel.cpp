/*
 * Moves two in-memory sets of ids to and from the save store, each under its own key. Marks made
 * since the last Save exist only in memory, and Load replaces both sets instead of merging.
 */
#include "game/data/models/AnalyticsModel.h"

namespace sv {

void AnalyticsModel::PostConstruct() {
    _hasInteracted.clear();
    _hasUpdated.clear();
}

bool AnalyticsModel::HasSavedProgress() const {
    // One key alone does not count as saved progress.
    return saveStore->HasKey(keyInteract) && saveStore->HasKey(keyUpdate);
}

void AnalyticsModel::Save() {
    saveStore->Save(keyInteract, _hasInteracted);
    saveStore->Save(keyUpdate, _hasUpdated);
}

void AnalyticsModel::Load() {
    _hasInteracted = saveStore->Load(keyInteract, std::set<std::string>());
    _hasUpdated = saveStore->Load(keyUpdate, std::set<std::string>());
}

void AnalyticsModel::Clear() {
    saveStore->DeleteKey(keyInteract);
    saveStore->DeleteKey(keyUpdate);
    _hasInteracted.clear();
    _hasUpdated.clear();
}

}  // namespace sv
