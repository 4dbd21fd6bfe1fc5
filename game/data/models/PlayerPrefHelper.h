/*
 * Static accessors for a few integers in a preference store that the caller passes in. Nothing is
 * cached, so each call goes to the store, and an entry that is absent reads as 0. Flags are kept
 * as 0 or 1, and the attempt counters have one key per level index.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/store/IPlayerPrefs.h"

namespace sv {

// The device flags kept in the preference store rather than the save.
class PlayerPrefHelper {
public:
    static constexpr std::string_view kBossLevelActive = "is_boss_level_active";
    static constexpr std::string_view kLevelAttemptPrefix = "tarn_analytics_level_attempt_";
    static constexpr std::string_view kLastMaxRankAreaLevel = "last_max_rank_area_level";

    static bool IsBossLevelActive(const IPlayerPrefs& prefs) {
        // Exactly 1 counts as active; an absent entry or another number reads as false.
        return prefs.GetInt(kBossLevelActive, 0) == 1;
    }
    static void SetIsBossLevelActive(IPlayerPrefs& prefs, bool active) {
        prefs.SetInt(kBossLevelActive, active ? 1 : 0);
    }

    static std::int32_t GetLevelTryAttempt(const IPlayerPrefs& prefs, std::int32_t levelIndex) {
        return prefs.GetInt(LevelAttemptKey(levelIndex), 0);
    }
    static void IncrementLevelTryAttempt(IPlayerPrefs& prefs, std::int32_t levelIndex) {
        // Reads, adds one and writes back: level 7 without an entry goes from 0 to 1 under
        // "tarn_analytics_level_attempt_7".
        prefs.SetInt(LevelAttemptKey(levelIndex), GetLevelTryAttempt(prefs, levelIndex) + 1);
    }

    static std::int32_t LastMaxRankAreaLevel(const IPlayerPrefs& prefs) {
        return prefs.GetInt(kLastMaxRankAreaLevel, 0);
    }
    // Overwrites without comparing, so it can also lower the mark.
    static void SetLastMaxRankAreaLevel(IPlayerPrefs& prefs, std::int32_t level) {
        prefs.SetInt(kLastMaxRankAreaLevel, level);
    }
    // Keeps the highest level ever reached.
    static void TryToSetMaxRankAreaLevel(IPlayerPrefs& prefs, std::int32_t newRank) {
        // With 5 stored, a new 3 writes 5 back and a new 8 replaces it.
        SetLastMaxRankAreaLevel(prefs, std::max(LastMaxRankAreaLevel(prefs), newRank));
    }

private:
    static std::string LevelAttemptKey(std::int32_t levelIndex) {
        return std::string(kLevelAttemptPrefix) + std::to_string(levelIndex);
    }
};

}  // namespace sv
