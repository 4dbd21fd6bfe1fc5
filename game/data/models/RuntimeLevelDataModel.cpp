/*
 * Moves the level's two records between memory and the save store. Load() and Clear() put new
 * objects in place instead of changing the old ones, so whoever copied a pointer earlier still
 * holds the former record and must ask the model again.
 */
#include "game/data/models/RuntimeLevelDataModel.h"

namespace sv {

void RuntimeLevelDataModel::Save() {
    saveStore->Save(kLevelData, *levelData_);
    saveStore->Save(kGroundTags, *groundTags_);
}

void RuntimeLevelDataModel::Load() {
    // The default record passed in is the fallback for a missing key.
    levelData_ =
        std::make_shared<RuntimeLevelDataVo>(saveStore->Load(kLevelData, RuntimeLevelDataVo()));
    groundTags_ =
        std::make_shared<GroundedDogTagsVo>(saveStore->Load(kGroundTags, GroundedDogTagsVo()));
}

void RuntimeLevelDataModel::Clear() {
    saveStore->DeleteKey(kLevelData);
    saveStore->DeleteKey(kGroundTags);
    levelData_ = std::make_shared<RuntimeLevelDataVo>();
    groundTags_ = std::make_shared<GroundedDogTagsVo>();
}

}  // namespace sv
