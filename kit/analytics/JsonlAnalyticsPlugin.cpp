#include "kit/analytics/JsonlAnalyticsPlugin.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace sv {

std::string JsonlAnalyticsPlugin::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
}

void JsonlAnalyticsPlugin::Append(const std::string& json) {
    std::lock_guard lock(mutex_);
    const std::filesystem::path path = FilePath();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    // Event texts are compact JSON: string escapes keep any newline out of the line.
    file << json << '\n';
    if (!file) {
        Debug::LogError("analytics.jsonl: cannot write " + path.string());
    }
}

}  // namespace sv
