/*
 * Answers level, layout and weapon lookups from two configuration assets loaded once in
 * PostConstruct, which must run before any lookup. A missing level asset makes the level lookups
 * throw, while the player pool key and the weapon lookup report absence through their results.
 */
#include "game/data/models/LevelConfigDataModel.h"

#include <stdexcept>

#include "game/data/models/ConfigAsset.h"

namespace sv {

void LevelConfigDataModel::PostConstruct() {
    levels_ = LoadConfigAsset<CD_LevelConfigData>();
    weapons_ = LoadConfigAsset<CD_UnitWeaponConfig>();
}

CD_LevelConfigData& LevelConfigDataModel::Levels() {
    if (!levels_) {
        throw std::logic_error(std::string("No level configuration: ") + CD_LevelConfigData::kPath +
                               " is not loaded");
    }
    return *levels_;
}

PoolKey LevelConfigDataModel::GetPlayerPoolKey() {
    return levels_ ? levels_->playerPoolKey : PoolKey::None;
}

const LevelVo& LevelConfigDataModel::GetLevelCycled(std::int32_t levelIndex) {
    CD_LevelConfigData& levels = Levels();
    return levels.GetLevelCycled(levelIndex, levels.levels);
}

// Two steps: the index picks a level, then that level's levelSetupName picks the layout, so
// several levels can share one.
const LevelSetupVo& LevelConfigDataModel::GetLevelSetup(std::int32_t index) {
    return Levels().GetLevelSetup(GetLevelCycled(index).levelSetupName);
}

const LevelSetupVo& LevelConfigDataModel::GetLevelSetup(std::string_view name) {
    return Levels().GetLevelSetup(name);
}

bool LevelConfigDataModel::GetWeaponConfig(WeaponType type, std::shared_ptr<WeaponVo>& weapon) {
    // Cleared first, so a failed lookup never leaves the caller's earlier weapon in place.
    weapon = nullptr;
    if (!weapons_) {
        return false;
    }
    const auto found = weapons_->Weapons.find(type);
    // A row holding a null pointer counts as no row.
    if (found == weapons_->Weapons.end() || !found->second) {
        return false;
    }
    weapon = found->second;
    return true;
}

}  // namespace sv
