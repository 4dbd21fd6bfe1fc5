#pragma once

#ifndef NDEBUG

#include <string>
#include <vector>

namespace sv {

// The debug options' delete-everything. It clears the preference store and the save store
// and deletes only the files the game itself writes (registered by their owners), never a
// folder it did not create. Debug builds only.
class Common {
public:
    enum class Folder { PersistentData, TemporaryCache };

    static void DeleteAllSave();
    // Deletes, deletes again when the application quits, and asks it to quit.
    static void DeleteAllSaveAndQuit();
    // Removes the registered files of that folder, logging "delete:" + path before each.
    static void DeleteFiles(Folder folder);
    // A file the game writes, by name inside one of its folders.
    static void RegisterOwnFile(Folder folder, std::string name);
    static std::vector<std::string> OwnFilePaths(Folder folder);
    // Runs the delete armed by DeleteAllSaveAndQuit (the kit's behaviour calls it on quit).
    static void OnApplicationQuit();
    static void Reset();
};

}  // namespace sv

#endif
