/*
 * Decides whether a folder may be cleaned, deletes a fixed list of file names from it and times
 * the two presses that confirm the deletion. These steps do not call one another: DeleteOwnFiles
 * does not ask RefusalReason or Press, so the caller must ask both first. An object holds nothing
 * but the time of the arming press.
 */
#include "game/core/debug/PlayerSaveCleaner.h"

#include <cstdlib>
#include <system_error>

#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/store/SqliteDatabase.h"

namespace sv {
namespace {

// Compares folders as the file system names them, so "/home/me/" and "/home/me/." match.
std::filesystem::path Normal(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::path absolute = std::filesystem::weakly_canonical(folder, ignored);
    // On an error weakly_canonical returns an empty path; absolute() then at least anchors a
    // relative folder to the working directory.
    if (absolute.empty()) {
        absolute = std::filesystem::absolute(folder, ignored);
    }
    absolute = absolute.lexically_normal();
    // "/home/me/" still ends in a separator here, so its file name is empty and the parent step
    // yields "/home/me". "/" has no relative part and stays as it is for the root check.
    if (absolute.has_relative_path() && absolute.filename().empty()) {
        absolute = absolute.parent_path();
    }
    return absolute;
}

}  // namespace

const std::vector<std::string>& PlayerSaveCleaner::OwnFileNames() {
    static const std::vector<std::string> names = [] {
        const std::string database(SqliteDatabase::kFileName);
        return std::vector<std::string>{database,
                                        database + "-wal",
                                        database + "-shm",
                                        ServicesKit::kAnalyticsFileName,
                                        LocalPublisherAnalyticsSdk::kFileName};
    }();
    return names;
}

std::string PlayerSaveCleaner::RefusalReason(const std::filesystem::path& folder) {
    if (folder.empty()) {
        return "the data folder is not set";
    }
    const std::filesystem::path target = Normal(folder);
    if (target == target.root_path()) {
        return "the data folder is the root of the file system";
    }
    // An unset or empty HOME skips this comparison.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0' &&
                                                 target == Normal(home)) {
        return "the data folder is the home folder";
    }
    std::error_code ignored;
    if (target == Normal(std::filesystem::current_path(ignored))) {
        return "the data folder is the working directory";
    }
    return {};
}

std::vector<std::filesystem::path> PlayerSaveCleaner::DeleteOwnFiles(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> deleted;
    for (const std::string& name : OwnFileNames()) {
        const std::filesystem::path path = folder / name;
        std::error_code error;
        // Only plain files: a folder or link of that name is not ours.
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) {
            continue;
        }
        // A file that vanished since the check gives false without an error, so it is neither
        // listed nor logged.
        if (std::filesystem::remove(path, error)) {
            deleted.push_back(path);
        } else if (error) {
            Debug::LogError("ClearAllPlayerSave: cannot delete " + path.string() + ": " +
                            error.message());
        }
    }
    return deleted;
}

bool PlayerSaveCleaner::Press(double now) {
    // A press at 10.0 arms; one at 15.0 still confirms, while one at 15.1 arms anew from 15.1.
    // Confirming disarms, so the next deletion needs two presses again.
    if (armedAt_ && now - *armedAt_ <= kConfirmSeconds) {
        armedAt_.reset();
        return true;
    }
    armedAt_ = now;
    return false;
}

}  // namespace sv
