/*
 * Appends one line per call to a file under the persistent data folder, reopening it each time so
 * nothing stays open between events.
 */
#include "platform/sdk/RunRecord.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace sv {

std::string RunRecord::PathOf(const char* fileName) {
    return (std::filesystem::path(Application::persistentDataPath()) / fileName).string();
}

void RunRecord::Append(const char* fileName, nlohmann::json line) {
    // Overwrites any "frame" the caller put in; a null value becomes an object here, while an
    // array or plain value throws.
    line["frame"] = Time::frameCount();
    // Compact JSON escapes every newline, so one event stays one line; broken UTF-8 is
    // replaced, never dropped.
    AppendLine(fileName, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void RunRecord::AppendLine(const char* fileName, const std::string& line) {
    const std::filesystem::path path = PathOf(fileName);
    // A folder that cannot be made is not reported here: the open then fails and the stream check
    // below logs it.
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::app);
    file << line << '\n';
    if (!file) {
        Debug::LogError(std::string(fileName) + ": cannot write " + path.string());
    }
}

}  // namespace sv
