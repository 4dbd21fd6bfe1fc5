/*
 * Reports level starts, wins and failures to two analytics services. The kit gets a section id
 * fixed at section 0, while the publisher's wrapper gets a level number counted from 1 and the
 * level's visual name.
 */
#include <string>

#include "game/data/models/PlayerPrefHelper.h"
#include "game/gameplay/analytics/LevelStartLog.h"
#include "game/gameplay/analytics/LevelSuccessLog.h"
#include "game/gameplay/analytics/SectionId.h"
#include "game/gameplay/analytics/TarnLevelFailLog.h"
#include "game/gameplay/analytics/TarnLevelStartLog.h"
#include "game/services/frontends/ServicesKit.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"

namespace sv {

void TarnLevelStartLog::Execute() {
    const std::int32_t levelIndex = playerModel->currentLevelIndex();
    const std::string marker = kMarkerPrefix + std::to_string(levelIndex);
    // Level index 3 uses the marker "tarn_analytics_log_3"; once it is set, later runs for that
    // level stop here.
    if (analyticsModel->HasInteractedBefore(marker)) {
        return;
    }
    analyticsModel->SetInteracted(marker);
    // The config is looked up by GetIndexDynamic(), while the marker and the reported number come
    // from currentLevelIndex().
    const LevelVo& level = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic());
    TarnAnalyticsWrapper::LevelStart(levelIndex + 1, kMissionType, level.levelVisualName);
}

void LevelStartLog::Execute() {
    ServicesKit::LogLevelStarted(SectionId::Of(playerModel->currentLevelIndex(), 0));
}

void LevelSuccessLog::Execute() {
    ServicesKit::LogLevelSucceeded(SectionId::Of(playerModel->currentLevelIndex(), 0), 0);
}

void TarnLevelFailLog::Execute() {
    const std::int32_t levelIndex = playerModel->currentLevelIndex();
    // Counted before it is read back below, so the reported attempt number includes this failure.
    PlayerPrefHelper::IncrementLevelTryAttempt(*playerPrefs, levelIndex);
    const LevelVo& level = levelConfig->GetLevelCycled(playerModel->GetIndexDynamic());
    TarnAnalyticsWrapper::LevelFail(levelIndex + 1,
                                    PlayerPrefHelper::GetLevelTryAttempt(*playerPrefs, levelIndex),
                                    TarnLevelStartLog::kMissionType, level.levelVisualName);
}

}  // namespace sv
