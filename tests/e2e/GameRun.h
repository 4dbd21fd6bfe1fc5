#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/IClock.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/support/TempFolder.h"

// Runs the built game, or a script that starts it, as a player would, and reads what it left.
namespace sv::test {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Runs `launcher` with `arguments` through the shell words of `wrapper` ("env -u DISPLAY",
// "NAME=value xvfb-run"), the game's data and cache folders under `home`.
inline GameRun RunGame(const TempFolder& home, const std::string& wrapper,
                       const std::string& launcher, const std::string& arguments) {
    const std::string command = "XDG_DATA_HOME='" + home.str() + "/data' XDG_CACHE_HOME='" +
                                home.str() + "/cache' " + wrapper + " " + launcher + " " +
                                arguments + " 2>&1";
    GameRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        run.output += buffer.data();
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs `launcher` headless with `arguments`, the game's data and cache folders under `home`.
inline GameRun RunHeadless(const TempFolder& home, const std::string& launcher,
                           const std::string& arguments) {
    return RunGame(home, "", launcher, "--headless " + arguments);
}

// The game itself.
inline GameRun Stormvale(const TempFolder& home, const std::string& arguments) {
    return RunHeadless(home, "'" STORMVALE_EXE "'", arguments);
}

// The game as the README starts it, through scripts/play, on the build these tests made.
inline GameRun Play(const TempFolder& home, const std::string& arguments) {
    return RunHeadless(home, "STORMVALE_EXE='" STORMVALE_EXE "' '" SV_PLAY_SCRIPT "'", arguments);
}

// The text of the first file of that name below `folder`; empty when there is none.
inline std::string FindFile(const std::filesystem::path& folder, const std::string& name) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().filename() == name) {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    }
    return {};
}

// The game's save database under `home`, as the game opens it.
inline SqliteSaveStore DeviceStore(const TempFolder& home) {
    static const SystemClock clock;
    return SqliteSaveStore(SqliteDatabase::Open(home.path() / "data" / "stormvale", clock));
}

// The models a level in play keeps, key by key.
inline std::map<std::string, std::string> LevelRecords(const TempFolder& home) {
    static const std::set<std::string> kLevelKeys{
        "runtime_unit_model", "runtime_hq_model",   "runtime_building_model",
        "unit_stack_model",   "runtime_level_data", "unlock_history_model",
        "player_currency",    "currentLevelHasSavedProgress"};
    const SqliteSaveStore store = DeviceStore(home);
    std::map<std::string, std::string> records;
    for (const std::string& key : store.Keys()) {
        if (kLevelKeys.contains(key)) {
            records[key] = store.LoadText(key).value_or("");
        }
    }
    return records;
}

// The ids of the records of a saved list model ("units", "buildings", ...).
inline std::vector<std::string> SavedIds(const std::string& text) {
    std::vector<std::string> ids;
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    const auto collect = [&ids](const nlohmann::json& list) {
        for (const auto& record : list) {
            if (record.is_object() && record.contains("id")) {
                ids.push_back(record["id"].get<std::string>());
            }
        }
    };
    if (saved.is_array()) {
        collect(saved);
    } else if (saved.is_object()) {
        for (const auto& [name, value] : saved.items()) {
            if (value.is_array()) {
                collect(value);
            }
        }
    }
    return ids;
}

// The whole of a file, or "" when there is none.
inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The autopilot script `name` of tests/e2e/autopilot, to be run from `home`: each "@" names
// home's folder ("@state.json" a file in it) and each include names its script in
// tests/e2e/autopilot, wherever the text is written.
inline std::string AutopilotScriptFor(const TempFolder& home, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(SV_E2E_DIR) / "autopilot";
    std::ifstream in(folder / name);
    std::string script;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("include ")) {
            line = "include " + (folder / line.substr(8)).string();
        }
        for (std::size_t at = line.find('@'); at != std::string::npos; at = line.find('@', at)) {
            line.replace(at, 1, home.str() + "/");
        }
        script += line + "\n";
    }
    return script;
}

// The last line the run printed.
inline std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text.substr(text.find_last_of('\n') + 1);
}

}  // namespace sv::test
