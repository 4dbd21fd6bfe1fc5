/*
 * Wipes stored data in a fixed order: preferences, then the save store if one is set, then the
 * registered files of both folders. Owners must call RegisterOwnFile beforehand, because a file
 * missing from the shared list is left alone. A flag in the same state lets the wipe run a second
 * time on quit.
 */
#include "kit/core/Common.h"

#ifndef NDEBUG

#include <filesystem>
#include <utility>

#include "kit/core/KitServices.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace sv {
namespace {

struct OwnFile {
    Common::Folder folder;
    std::string name;
};

struct CommonState {
    std::vector<OwnFile> files;
    bool deleteOnQuit = false;
};

CommonState& State() {
    static CommonState state;
    return state;
}

std::string FolderPath(Common::Folder folder) {
    return folder == Common::Folder::PersistentData ? Application::persistentDataPath()
                                                    : Application::temporaryCachePath();
}

}  // namespace

void Common::RegisterOwnFile(Folder folder, std::string name) {
    // Registering the same folder and name again keeps one entry, so each path is listed once.
    for (const OwnFile& file : State().files) {
        if (file.folder == folder && file.name == name) {
            return;
        }
    }
    State().files.push_back({folder, std::move(name)});
}

std::vector<std::string> Common::OwnFilePaths(Folder folder) {
    std::vector<std::string> paths;
    const std::filesystem::path base = FolderPath(folder);
    for (const OwnFile& file : State().files) {
        if (file.folder == folder) {
            paths.push_back((base / file.name).string());
        }
    }
    return paths;
}

void Common::DeleteFiles(Folder folder) {
    for (const std::string& path : OwnFilePaths(folder)) {
        std::error_code error;
        // An absent file or a directory is skipped without a log line.
        if (!std::filesystem::is_regular_file(path, error)) {
            continue;
        }
        Debug::Log("delete:" + path);
        // A false result without an error means the file was already gone, which is not a failure.
        if (!std::filesystem::remove(path, error) && error) {
            Debug::LogError("delete failed: " + path + ": " + error.message());
        }
    }
}

void Common::DeleteAllSave() {
    Debug::LogWarning("DeleteAllSave");
    IPlayerPrefs& prefs = KitServices::prefs();
    prefs.DeleteAll();
    prefs.Save();
    // The save store lives in the open device database: cleared, not deleted under it.
    if (ISaveStore* store = KitServices::saveStore()) {
        store->DeleteAll();
    }
    DeleteFiles(Folder::PersistentData);
    DeleteFiles(Folder::TemporaryCache);
}

void Common::DeleteAllSaveAndQuit() {
    DeleteAllSave();
    // Armed before Quit, so OnApplicationQuit also wipes whatever is written in between.
    State().deleteOnQuit = true;
    Application::Quit();
}

void Common::OnApplicationQuit() {
    if (State().deleteOnQuit) {
        // Disarmed first, so a repeated quit call does not wipe again.
        State().deleteOnQuit = false;
        DeleteAllSave();
    }
}

void Common::Reset() {
    // The registered files stay listed.
    State().deleteOnQuit = false;
}

}  // namespace sv

#endif
