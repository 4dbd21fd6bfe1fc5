#include <string>

#include "game/gameplay/analytics/SectionCompleteLog.h"
#include "game/gameplay/analytics/SectionId.h"
#include "game/gameplay/analytics/SectionStartLog.h"
#include "game/services/frontends/ServicesKit.h"

namespace sv {

void SectionStartLog::Execute() {
    const std::int32_t section = SectionId::Current(*playerModel, *runtimeLevelDataModel);
    const std::string marker = std::to_string(section);
    if (analyticsModel->HasInteractedBefore(marker)) {
        return;
    }
    analyticsModel->SetInteracted(marker);
    ServicesKit::LogLevelStarted(section);
}

void SectionCompleteLog::Execute() {
    const std::int32_t section = SectionId::Current(*playerModel, *runtimeLevelDataModel);
    if (!analyticsModel->HasInteractedBefore(std::to_string(section))) {
        return;
    }
    ServicesKit::LogLevelSucceeded(section, 0);
}

}  // namespace sv
