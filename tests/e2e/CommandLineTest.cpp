/*
 * Runs the built game and the planet tool as processes of their own and judges them from outside,
 * by exit code, captured output and what is on disk afterwards. Most runs go through one helper
 * that strips the environment, and two others pick lines out of the output by their start. The
 * cases move from option parsing, where a mistake exits with 2, to the data check and an installed
 * copy, where bad or absent data exits with 1. Each test makes its own temporary folders, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// The executable run with nothing of the shell's own: no display, and no assets folder named
// by the environment.
GameRun RunBare(const TempFolder& home, const std::string& exe, const std::string& arguments) {
    // The quotes keep an executable path with spaces one shell word. The arguments go through as
    // given, so callers quote their own paths.
    return RunGame(home, "env -u DISPLAY -u WAYLAND_DISPLAY -u STORMVALE_ASSETS", "'" + exe + "'",
                   arguments);
}

// The lines of `output` that start with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& output, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix)) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Each name is listed once, on a line of its own that also says what it does.
void ExpectOneLineEach(const std::string& help, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // The two leading spaces and the one after the name make the match exact: a longer option
        // that merely begins with this name is not counted, nor is a continuation line indented
        // further.
        const std::vector<std::string> lines = LinesStartingWith(help, "  " + name + " ");
        // A failed ASSERT leaves only this helper: the names after it go unchecked, while the
        // calling test carries on.
        ASSERT_EQ(lines.size(), 1u) << help;
        // After the name and its value, a gap and a description of a few words.
        const std::size_t gap = lines[0].find("  ", name.size() + 2);
        // The search starts just past the name, so the indent is not taken for the gap. In "
        // --seed N  words here" it starts at 8, passes the single space before N, finds the gap at
        // 10, and the description begins at 12.
        ASSERT_NE(gap, std::string::npos) << lines[0];
        const std::string description = lines[0].substr(lines[0].find_first_not_of(' ', gap));
        EXPECT_NE(description.find(' '), std::string::npos) << lines[0];
    }
}

TEST(CommandLineTest, HelpListsEveryOptionOnOneLineAndStartsNothing) {
    const TempFolder home;
    const GameRun run = RunBare(home, STORMVALE_EXE, "--help");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectOneLineEach(run.output, {"-h,--help", "--frames", "--headless", "--window", "--size",
                                   "--screenshot", "--data-dir", "--seed", "--check-data",
                                   "--dump-gizmos", "--dump-ui", "--options", "--scenario",
                                   "--autopilot", "--speed", "--state-out", "--clock-start",
                                   "--fail-start-up"});
    // "frames," serves as the sign of a game that ran, so the help text itself must not contain
    // it.
    EXPECT_EQ(run.output.find("frames,"), std::string::npos) << "the game ran:\n" << run.output;
    EXPECT_FALSE(std::filesystem::exists(home.path() / "data")) << run.output;
}

TEST(CommandLineTest, AMistakeIsAnErrorNamingItAndStartsNothing) {
    struct Case {
        std::string arguments;
        std::string named;
    };
    // The values cover a missing one, words, a negative or zero number, half a size, digits with a
    // tail (12abc), and a twenty-digit number too large for 64 bits.
    const std::vector<Case> cases = {
        {"--bogus", "--bogus"},        {"--headless --frames", "--frames"},
        {"--frames ten", "--frames"},  {"--frames -5", "--frames"},
        {"--size 640", "--size"},      {"--size 640x", "--size"},
        {"--size wide", "--size"},     {"--size 0x480", "--size"},
        {"--seed twelve", "--seed"},   {"--seed 12abc", "--seed"},
        {"--seed -1", "--seed"},       {"--data-dir", "--data-dir"},
        {"--clock-start", "--clock-start"},  {"--clock-start 1.8e12", "--clock-start"},
        {"--clock-start -5", "--clock-start"},
        {"--clock-start 99999999999999999999", "--clock-start"},
        {"--headless stray", "stray"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // A fresh folder for each case, so nothing one run leaves can affect the next.
        const TempFolder home;
        const GameRun run = RunBare(home, STORMVALE_EXE, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        EXPECT_EQ(run.output.find("frames,"), std::string::npos) << "the game ran:\n" << run.output;
    }
}

TEST(CommandLineTest, ThePlanetToolListsItsOptionsAndRefusesMistakes) {
    const TempFolder home;
    const GameRun help = RunBare(home, PLANETGEN_EXE, "--help");
    EXPECT_EQ(help.exitCode, 0) << help.output;
    ExpectOneLineEach(help.output, {"-h,--help", "SETTINGS", "OUT", "--preview", "--seed"});

    const std::string settings = "'" SV_SOURCE_ASSETS "/PlanetSettings/Planet1.json'";
    const std::string out = (home.path() / "planet.bytes").string();
    // Both positional arguments are valid here, so the option added to them is the only mistake in
    // the command.
    const std::string both = settings + " '" + out + "'";
    struct Case {
        std::string arguments;
        std::string named;
    };
    // "nan" is in the list because strtod and its like accept it as a number; "1.5x" starts as a
    // valid one and must still be refused whole.
    const std::vector<Case> cases = {
        {"--bogus " + both, "--bogus"},    {settings, "OUT"},
        {both + " --seed", "--seed"},      {both + " --seed nan", "--seed"},
        {both + " --seed 1.5x", "--seed"}, {both + " --preview", "--preview"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const GameRun run = RunBare(home, PLANETGEN_EXE, c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
        // All cases share one output path, so a file written by one would fail the later ones too.
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

// A copy of the shipped pack with one design file cut off in the middle.
void CopyPackWithACutOffFile(const std::filesystem::path& pack) {
    // Without the recursive option only the files directly in the folder would be copied, not
    // those in its subfolders.
    std::filesystem::copy(SV_SOURCE_ASSETS, pack, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = pack / "Data/Config/CD_Ranks.json";
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The text must be read in full before this, since opening with trunc empties the file. The
    // unnamed stream closes at the end of the statement, so the cut file is on disk before a run
    // reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text.substr(0, text.size() / 2);
}

TEST(DataCheckRunTest, TheShippedPackIsOkAndTheCheckEndsCleanly) {
    const TempFolder home;
    const GameRun run = RunBare(home, STORMVALE_EXE, "--check-data");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Equality rather than a search: one extra line of warning fails the test.
    EXPECT_EQ(run.output, "data ok\n");
}

TEST(DataCheckRunTest, ACutOffFileIsNamedWithItsFieldAndFailsTheCheck) {
    const TempFolder home;
    const std::filesystem::path pack = home.path() / "pack";
    CopyPackWithACutOffFile(pack);
    const GameRun run = RunBare(home, STORMVALE_EXE, "--check-data '" + pack.string() + "'");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(
        LinesStartingWith(run.output, "Data/Config/CD_Ranks.json: (root): malformed JSON").size(),
        1u)
        << run.output;
    // AddressSanitizer and its kin put that word in their reports, so an instrumented build must
    // also get through the failing check without one.
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
}

// A run with a data folder writes only there, whatever the user's own folders.
TEST(DataFolderRunTest, ARunWithADataFolderLeavesTheHomeFolderEmpty) {
    const TempFolder home;
    const TempFolder user;
    const std::filesystem::path data = home.path() / "saves";
    // The XDG variables take precedence over the defaults under HOME. Were one set in the tester's
    // shell, stray files could land outside the folder searched below.
    const GameRun run = RunGame(home,
                                "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME -u "
                                "XDG_CACHE_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME='" +
                                    user.str() + "'",
                                "'" STORMVALE_EXE "'",
                                "--headless --frames 120 --data-dir '" + data.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Shows the run got as far as building a level; an empty home folder after an early stop would
    // prove little.
    EXPECT_NE(run.output.find("level 0 built"), std::string::npos) << run.output;
    std::vector<std::string> strays;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(user.path())) {
        strays.push_back(entry.path().string());
    }
    // Comparing lists rather than testing for emptiness makes a failure print the stray paths.
    EXPECT_EQ(strays, std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::is_empty(data)) << run.output;
}

// `cmake --install` of this build into `prefix`.
bool Install(const std::filesystem::path& prefix, std::string& output) {
    const std::string command = "'" SV_CMAKE_COMMAND "' --install '" SV_BINARY_DIR "' --prefix '" +
                                prefix.string() + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return false;
    }
    char buffer[4096];
    // Reads to the end of the output before closing the pipe. A line longer than the buffer
    // arrives in pieces, which the appending joins again.
    while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
        output += buffer;
    }
    // pclose gives the wait status, which is 0 only when the command exited normally with code 0.
    return pclose(pipe) == 0;
}

TEST(InstalledGameTest, RunsFromItsOwnFolderAndNamesWhereItLookedWhenItsAssetsAreGone) {
    const TempFolder home;
    const std::filesystem::path prefix = home.path() / "game";
    std::string installLog;
    ASSERT_TRUE(Install(prefix, installLog)) << installLog;
    const std::string game = (prefix / "bin/stormvale").string();
    EXPECT_TRUE(std::filesystem::exists(prefix / "share/stormvale/assets/Data/Config"));
#ifdef SV_WINDOW_MODULE
    EXPECT_TRUE(std::filesystem::exists(prefix / "bin/stormvale_window.so"));
#endif

    const GameRun check = RunBare(home, game, "--check-data");
    EXPECT_EQ(check.exitCode, 0) << check.output;
    EXPECT_EQ(check.output, "data ok\n");
    const GameRun play = RunBare(home, game, "--headless --frames 60");
    EXPECT_EQ(play.exitCode, 0) << play.output;
    EXPECT_NE(play.output.find("level 0 built"), std::string::npos) << play.output;
    EXPECT_EQ(play.output.find("missing"), std::string::npos) << play.output;

    // Only the assets go; the same executable then runs from the same place, so the change in
    // outcome comes from their absence.
    std::filesystem::remove_all(prefix / "share/stormvale/assets");
    const GameRun lost = RunBare(home, game, "--headless --frames 60");
    EXPECT_EQ(lost.exitCode, 1) << lost.output;
    const std::vector<std::string> errors = LinesStartingWith(lost.output, "stormvale:");
    ASSERT_EQ(errors.size(), 1u) << lost.output;
    EXPECT_NE(errors[0].find("no assets folder found"), std::string::npos) << errors[0];
    // The three places are the executable's own folder and two beside it under the prefix. The
    // indent and newline in the search require each to be printed as a plain path that ends its
    // line, without "..".
    for (const std::filesystem::path& folder :
         {prefix / "bin/assets", prefix / "assets", prefix / "share/stormvale/assets"}) {
        EXPECT_NE(lost.output.find("  " + folder.string() + "\n"), std::string::npos)
            << folder << "\n"
            << lost.output;
    }
    EXPECT_EQ(lost.output.find("frames,"), std::string::npos) << lost.output;
}

}  // namespace
}  // namespace sv::test
