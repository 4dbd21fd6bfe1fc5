/*
 * Answers two questions about the campaign: which level belongs to an index, and which layout
 * belongs to a setup name. Levels come from a cache of the valid ones, filled on first use, while
 * setups are searched in the list each time. Validate checks at load what both lookups rely on.
 */
#include "game/data/config/CD_LevelConfigData.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/engine/Debug.h"

namespace sv {

void CD_LevelConfigData::ValidateSortedLevels(const std::vector<LevelVo>& source) {
    // A filled cache is final, even if a later call passes another source. If no level was valid
    // it is still empty, and the next call scans again.
    if (!validLevels_.empty()) {
        return;
    }
    std::copy_if(source.begin(), source.end(), std::back_inserter(validLevels_),
                 [](const LevelVo& level) { return level.isValid; });
}

const LevelVo& CD_LevelConfigData::GetLevelCycled(std::int32_t levelIndex,
                                                  const std::vector<LevelVo>& source) {
    ValidateSortedLevels(source);
    if (validLevels_.empty()) {
        throw std::logic_error("CD_LevelConfigData: no valid level");
    }
    // With three valid levels last is 2, so index 1 gives the second level, 5 gives the third and
    // -1 the first.
    const auto last = static_cast<std::int32_t>(validLevels_.size()) - 1;
    return validLevels_[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
}

const CD_LevelSetupConfig* CD_LevelConfigData::FindSetup(std::string_view name) const {
    const auto it = std::find_if(levelSetups.begin(), levelSetups.end(), [name](const auto& setup) {
        // An entry without a loaded setup is passed over, as reading its name would dereference
        // null.
        return setup && setup->level == name;
    });
    return it == levelSetups.end() ? nullptr : it->get();
}

const LevelSetupVo& CD_LevelConfigData::GetLevelSetup(std::string_view name) const {
    if (const CD_LevelSetupConfig* setup = FindSetup(name)) {
        return setup->levelSetup;
    }
    // The fallback below reads the last entry, so that one must exist and be loaded.
    if (levelSetups.empty() || !levelSetups.back()) {
        throw std::logic_error("CD_LevelConfigData: no level setup");
    }
    Debug::LogError("No level setup named \"" + std::string(name) + "\", playing \"" +
                    levelSetups.back()->level + "\"");
    return levelSetups.back()->levelSetup;
}

void CD_LevelConfigData::Validate(FileProblems& problems) const {
    if (levelSetups.empty()) {
        problems.Fatal("levelSetups", "at least one setup is needed");
    }
    bool anyValid = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Levels marked invalid are never played, so they may name a setup that does not exist.
        if (!levels[i].isValid) {
            continue;
        }
        anyValid = true;
        // With no setups at all, the one problem reported above is enough; without this test each
        // valid level would repeat it.
        if (!levelSetups.empty() && FindSetup(levels[i].levelSetupName) == nullptr) {
            problems.Fatal("levels[" + std::to_string(i) + "].levelSetupName",
                           "no setup named \"" + levels[i].levelSetupName + "\"");
        }
    }
    if (!anyValid) {
        problems.Fatal("levels", "at least one valid level is needed");
    }
}

}  // namespace sv
