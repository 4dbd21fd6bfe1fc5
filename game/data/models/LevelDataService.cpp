/*
 * Looks up the chest reward of a level in a table parsed from a text resource. The first request
 * reads the file, and later ones use the kept result, even when that read failed and left the
 * table empty.
 */
#include "game/data/models/LevelDataService.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/store/Serializer.h"
#include "platform/store/StoreError.h"

namespace sv {

namespace {

LevelRewardData ReadRewards() {
    const std::optional<Resources::TextFile> file =
        Resources::ReadTextFile(LevelDataService::kPath);
    if (!file) {
        Debug::LogError(std::string("Could not read ") + LevelDataService::kPath);
        return {};
    }
    try {
        return Serializer::FromText<LevelRewardData>(file->text, file->file);
    } catch (const StoreError& e) {
        Debug::LogError(e.what());
        return {};
    }
}

}  // namespace

const LevelRewardData& LevelDataService::levelRewardData() {
    // A failed read also fills data_, so the file is tried and its error logged once.
    if (!data_) {
        data_ = ReadRewards();
    }
    return *data_;
}

LevelReward LevelDataService::GetLevelRewardData(std::int32_t level) {
    const std::vector<LevelReward>& rewards = levelRewardData().LevelRewards;
    if (rewards.empty()) {
        Debug::LogError("No level rewards: the reward table is empty");
        return {};
    }
    const auto count = static_cast<std::int64_t>(rewards.size());
    // The remainder keeps the sign of level, so count is added before the second remainder. With 5
    // rewards, level 7 gives 2 and level −1 gives −1 + 5 = 4.
    const std::int64_t wrapped = ((static_cast<std::int64_t>(level) % count) + count) % count;
    return rewards[static_cast<std::size_t>(wrapped)];
}

}  // namespace sv
