/*
 * Owns the level's data and its grounded dog tags as two shared records. Callers may change the
 * records directly through the pointers they get, and Save() writes whatever the records hold at
 * that moment. Nothing is written in between.
 */
#pragma once

#include <string_view>

#include "game/data/models/IRuntimeLevelDataModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Both records exist from construction on, so no reader ever finds one missing.
class RuntimeLevelDataModel : public IRuntimeLevelDataModel, public Injectable {
public:
    static constexpr std::string_view kLevelData = "runtime_level_data";
    static constexpr std::string_view kGroundTags = "runtime_level_data_ground_tags";

    Inject<ISaveStore> saveStore{this};

    // Returns a reference to the member pointer: a caller that keeps the reference follows a later
    // Load() or Clear(), while a copy of the pointer stays with the old record.
    const std::shared_ptr<RuntimeLevelDataVo>& runtimeLevelDataVo() const override {
        return levelData_;
    }
    const std::shared_ptr<GroundedDogTagsVo>& groundedDogTags() const override {
        return groundTags_;
    }

    bool HasSavedProgress() const override {
        // Both keys must be there; a store with only one of the two records counts as having no
        // progress.
        return saveStore->HasKey(kLevelData) && saveStore->HasKey(kGroundTags);
    }
    void Save() override;
    void Load() override;
    void Clear() override;

private:
    std::shared_ptr<RuntimeLevelDataVo> levelData_ = std::make_shared<RuntimeLevelDataVo>();
    std::shared_ptr<GroundedDogTagsVo> groundTags_ = std::make_shared<GroundedDogTagsVo>();
};

}  // namespace sv
