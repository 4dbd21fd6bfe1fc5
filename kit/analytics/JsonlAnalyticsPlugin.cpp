#include "kit/analytics/JsonlAnalyticsPlugin.h"

#include "platform/sdk/RunRecord.h"

namespace sv {

std::string JsonlAnalyticsPlugin::FilePath() {
    return RunRecord::PathOf(kFileName);
}

void JsonlAnalyticsPlugin::Append(const std::string& json) {
    std::lock_guard lock(mutex_);
    // Event texts are compact JSON: string escapes keep any newline out of the line.
    RunRecord::AppendLine(kFileName, json);
}

}  // namespace sv
