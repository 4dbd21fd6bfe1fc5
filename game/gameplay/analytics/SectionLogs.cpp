/*
 * Pairs section starts with wins through a marker in the analytics model. The start sets it once,
 * and a win is reported only if the marker for the current section is there.
 */
#include "game/gameplay/analytics/SectionCompleteLog.h"
#include "game/gameplay/analytics/SectionStartLog.h"
#include "game/services/frontends/ServicesKit.h"

namespace sv {

void SectionStartLog::Execute() {
    const std::int32_t section = CurrentSection();
    const std::string marker = StartMarker(section);
    if (analyticsModel->HasInteractedBefore(marker)) {
        return;
    }
    analyticsModel->SetInteracted(marker);
    ServicesKit::LogLevelStarted(section);
}

void SectionCompleteLog::Execute() {
    const std::int32_t section = CurrentSection();
    if (analyticsModel->HasInteractedBefore(StartMarker(section))) {
        ServicesKit::LogLevelSucceeded(section, 0);
    }
}

}  // namespace sv
