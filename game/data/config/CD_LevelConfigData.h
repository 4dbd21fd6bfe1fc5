#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/data/config/AssetRef.h"
#include "game/data/config/CD_LevelSetupConfig.h"
#include "game/data/config/ConfigProblems.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/vo/LevelVo.h"
#include "platform/engine/Object.h"

namespace sv {

// The campaign: the player's template key, the levels in play order and their layouts.
// Loading fails without a valid level, without a setup, or when a valid level names a setup
// that does not exist, so the lookups below always have something to give.
class CD_LevelConfigData : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_LevelConfigData";

    PoolKey playerPoolKey = PoolKey::None;
    std::vector<LevelVo> levels;
    std::vector<AssetRef<CD_LevelSetupConfig>> levelSetups;

    // Fills the cache of valid levels, in authoring order, the first time only: later changes
    // to the levels are not seen for the rest of the run.
    void ValidateSortedLevels(const std::vector<LevelVo>& source);
    // The valid level at the index clamped to the valid ones: past the last it stays there.
    // Needs at least one valid level.
    const LevelVo& GetLevelCycled(std::int32_t levelIndex, const std::vector<LevelVo>& source);
    // The layout of the first setup of that name; an unknown name is logged and gives the
    // last setup's layout. Needs at least one setup.
    const LevelSetupVo& GetLevelSetup(std::string_view name) const;

    template <class V>
    void Visit(V& v) {
        v("playerPoolKey", playerPoolKey);
        v("levels", levels);
        v("levelSetups", levelSetups);
    }
    void Validate(FileProblems& problems) const;

private:
    const CD_LevelSetupConfig* FindSetup(std::string_view name) const;

    std::vector<LevelVo> validLevels_;  // run time only
};

}  // namespace sv
