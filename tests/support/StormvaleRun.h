#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/support/TempFolder.h"

namespace sv::test {

// What the built game printed (both streams) and how it ended.
struct GameRun {
    int exitCode = -1;
    std::string output;
};

// Starts the game at `executable` with `arguments`, its data and cache folders under `home`;
// `environment` ("NAME='value' ...") goes before the command.
inline GameRun RunStormvale(const std::string& executable, const TempFolder& home,
                            const std::string& arguments, const std::string& environment = {}) {
    const std::string command = environment + " XDG_DATA_HOME='" + home.str() +
                                "/data' XDG_CACHE_HOME='" + home.str() + "/cache' '" + executable +
                                "' " + arguments + " 2>&1";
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

}  // namespace sv::test
