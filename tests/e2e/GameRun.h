#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdlib>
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

// Whether a missing window tool fails the test (CI must show the window works) or skips it.
inline bool RequireWindow() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && *ci != '\0' && std::string(ci) != "false";
}

inline bool OnPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// Why the game cannot be run in a window here; empty when it can.
inline std::string WindowMissing() {
    const std::filesystem::path module =
        std::filesystem::path(STORMVALE_EXE).parent_path() / "stormvale_window.so";
    if (OnPath("xvfb-run") && std::filesystem::exists(module)) {
        return {};
    }
    return "needs xvfb-run and the window module (SDL2, SDL2_ttf, SDL2_image): run scripts/setup";
}

// The wrapper that runs the game under a virtual display of `size` ("540x960").
inline std::string VirtualDisplay(const std::string& size) {
    return "LSAN_OPTIONS=suppressions='" SV_E2E_DIR "/window.supp' xvfb-run -a -s '-screen 0 " +
           size + "x24'";
}

// Ends a window test here: a failure in CI, a skip elsewhere.
#define SV_REQUIRE_WINDOW()                                   \
    do {                                                      \
        const std::string why = ::sv::test::WindowMissing();  \
        if (!why.empty()) {                                   \
            if (::sv::test::RequireWindow()) {                \
                FAIL() << why;                                \
            }                                                 \
            GTEST_SKIP() << why;                              \
        }                                                     \
    } while (0)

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

// The last line the run printed.
inline std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text.substr(text.find_last_of('\n') + 1);
}

}  // namespace sv::test
