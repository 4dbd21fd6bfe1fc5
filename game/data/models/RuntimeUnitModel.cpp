/*
 * Keeps the level's units and, beside the list, a cached pointer to the one the player controls.
 * The cache is filled by the first successful GetPlayer(), so code that takes units out of the
 * list must also reset it, as RemoveUnit(), Load() and Clear() do. Adding and removing signal each
 * unit, Load() signals the whole list once, and Clear() sends nothing.
 */
#include "game/data/models/RuntimeUnitModel.h"

#include <algorithm>

#include "game/data/models/EntityLists.h"

namespace sv {

std::shared_ptr<UnitVo> RuntimeUnitModel::GetPlayer() {
    // A miss is not remembered, so the search is repeated on each call until a controlled unit has
    // been added.
    if (!player_) {
        const auto it = std::find_if(units_.begin(), units_.end(), [](const auto& unit) {
            return unit->unitStatsVo.isControlledByPlayer;
        });
        if (it != units_.end()) {
            player_ = *it;
        }
    }
    return player_;
}

void RuntimeUnitModel::AddUnit(const std::shared_ptr<UnitVo>& unit) {
    units_.push_back(unit);
    modelSignals->OnUnitAdded.Dispatch(unit);
}

void RuntimeUnitModel::RemoveUnit(const std::shared_ptr<UnitVo>& unit) {
    const std::shared_ptr<UnitVo> removed = unit;  // may refer into the list
    // Compares by value, so the cache is also let go when the caller passes a different object
    // equal to the player.
    if (player_ && *player_ == *removed) {
        player_.reset();
    }
    RemoveFirstEqual(units_, *removed);
    modelSignals->OnUnitRemoved.Dispatch(removed);
}

std::shared_ptr<UnitVo> RuntimeUnitModel::FindUnitById(std::string_view id) const {
    return FindById(units_, id);
}

void RuntimeUnitModel::Save() {
    CacheBoundPoses(units_);
    saveStore->Save(kKey, units_);
}

bool RuntimeUnitModel::StaysOnLoad(const UnitVo& unit) {
    // The last two conditions matter only for a dead unit: one that is neither marked as injured
    // nor controlled by the player is dropped.
    return !unit.unitStatsVo.isDead() || unit.markedAsInjured ||
           unit.unitStatsVo.isControlledByPlayer;
}

void RuntimeUnitModel::Load() {
    // Stands before the early return because both paths replace the list; a kept pointer would
    // make GetPlayer() return a unit no longer in it.
    player_.reset();
    if (!HasSavedProgress()) {
        units_.clear();
        return;
    }
    units_ = saveStore->Load(kKey, UnitList());
    // The null test must come first, since StaysOnLoad() takes a reference.
    std::erase_if(units_, [](const auto& unit) { return !unit || !StaysOnLoad(*unit); });
    modelSignals->OnUnitsLoaded.Dispatch(units_);
}

void RuntimeUnitModel::Clear() {
    player_.reset();
    units_.clear();
    saveStore->DeleteKey(kKey);
}

}  // namespace sv
