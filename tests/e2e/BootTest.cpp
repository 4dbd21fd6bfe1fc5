#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
