#include <gtest/gtest.h>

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

#include "platform/store/IClock.h"
#include "platform/store/SqliteSaveStore.h"
#include "tests/support/TempFolder.h"

namespace sv::test {
namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Starts the game headless with `arguments`, its data and cache folders under `home`.
GameRun Stormvale(const TempFolder& home, const std::string& arguments) {
    const std::string command = "XDG_DATA_HOME='" + home.str() + "/data' XDG_CACHE_HOME='" +
                                home.str() + "/cache' '" STORMVALE_EXE "' --headless " + arguments +
                                " 2>&1";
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

// The text of the first file of that name below `folder`; empty when there is none.
std::string FindFile(const std::filesystem::path& folder, const std::string& name) {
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
SqliteSaveStore DeviceStore(const TempFolder& home) {
    static const SystemClock clock;
    return SqliteSaveStore(SqliteDatabase::Open(home.path() / "data" / "stormvale", clock));
}

// The models a level in play keeps, key by key.
std::map<std::string, std::string> LevelRecords(const TempFolder& home) {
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
std::vector<std::string> SavedIds(const std::string& text) {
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
std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text.substr(text.find_last_of('\n') + 1);
}

TEST(BootTest, AFreshLevelIsBuiltSavedOnFocusLossAndRestoredByTheNextStart) {
    const TempFolder home;
    const GameRun fresh = Stormvale(home, "--frames 300");
    ASSERT_EQ(fresh.exitCode, 0) << fresh.output;
    EXPECT_NE(fresh.output.find("scenes: MainScene, LevelContext, "), std::string::npos)
        << fresh.output;
    const std::string built = LastLine(fresh.output);
    EXPECT_EQ(built.rfind("level 0 built, units ", 0), 0u) << fresh.output;
    EXPECT_EQ(built.find("units 0,"), std::string::npos) << built;
    EXPECT_NE(built.find(", hq 20"), std::string::npos) << built;
    const auto saved = LevelRecords(home);
    ASSERT_TRUE(saved.contains("runtime_unit_model")) << fresh.output;
    ASSERT_TRUE(saved.contains("runtime_hq_model")) << fresh.output;
    EXPECT_EQ(saved.at("currentLevelHasSavedProgress"), "true");
    const std::vector<std::string> unitIds = SavedIds(saved.at("runtime_unit_model"));
    const std::vector<std::string> hqIds = SavedIds(saved.at("runtime_hq_model"));
    EXPECT_FALSE(unitIds.empty());
    EXPECT_EQ(hqIds.size(), 20u);

    const GameRun again = Stormvale(home, "--frames 300");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    // The same level, the same counts, restored and not rebuilt.
    std::string restored = built;
    restored.replace(restored.find(" built,"), 7, " restored,");
    EXPECT_EQ(LastLine(again.output), restored) << again.output;
    const auto resaved = LevelRecords(home);
    EXPECT_EQ(SavedIds(resaved.at("runtime_unit_model")), unitIds);
    EXPECT_EQ(SavedIds(resaved.at("runtime_hq_model")), hqIds);
    for (const auto& [key, text] : saved) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(resaved.contains(key));
        EXPECT_EQ(resaved.at(key), text);
    }
}

TEST(BootTest, APlayerPastTheFirstLevelBootsIntoTheLobby) {
    const TempFolder home;
    {
        SqliteSaveStore store = DeviceStore(home);
        ASSERT_TRUE(store.Save("loadLevelIndex", 1));
    }
    const GameRun run = Stormvale(home, "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scenes: WorldMap, Studio, Lobby"), std::string::npos)
        << run.output;
    EXPECT_EQ(LastLine(run.output), "level none") << run.output;
}

TEST(BootTest, AFreshInstallBootsIntoTheBattleScene) {
    const TempFolder home;
    for (int boot = 1; boot <= 2; ++boot) {
        SCOPED_TRACE(boot == 1 ? "fresh data folder" : "second start on the same folder");
        const GameRun run = Stormvale(home, "--frames 120");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("stormvale: 120 frames"), std::string::npos) << run.output;
        // The battle scene, the level's context and the level's own scene.
        EXPECT_NE(run.output.find("scenes: MainScene, LevelContext, "), std::string::npos)
            << run.output;
        // The first start builds the level from configuration and saves it on the way out;
        // the second finds that save.
        EXPECT_NE(run.output.find(boot == 1 ? "level 0 built" : "level 0 restored"),
                  std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("ApplicationRoot"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("UIRoot"), std::string::npos) << run.output;
    }
}

TEST(BootTest, AFailedStartUpExitsWithAnErrorInTheCrashLog) {
    const TempFolder home;
    const GameRun run = Stormvale(home, "--frames 30 --fail-start-up");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("scenes: Start;"), std::string::npos) << run.output;
    EXPECT_NE(FindFile(home.path(), "crash.log").find("Start-up: start-up failure asked for"),
              std::string::npos);
}

}  // namespace
}  // namespace sv::test
