/*
 * Checks the lobby's planet by preparing the device's save, running the game as its own process
 * and reading the world map text it dumps. SaveLevelThree has to come before the run, because the
 * game opens the save in the same home folder. Small text helpers pick out the area, flag and line
 * rows, and ExpectAreas holds what both cases share. The windowed case also searches a screenshot
 * for the area colours, while the headless one opens the save database again after the game has
 * exited.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/e2e/WindowRun.h"
#include "tests/e2e/PngImage.h"

namespace sv::test {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> LinesStarting(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) {
            // Drops everything from the first " (" on, so "area 3 active (1, 2)" would become
            // "area 3 active". Without a " (" the whole line is kept.
            lines.push_back(line.substr(0, line.find(" (")));
        }
    }
    return lines;
}

// The kind word of every line ("line complete 14 ..." gives "complete").
std::vector<std::string> LineKinds(const std::string& dump) {
    std::vector<std::string> kinds;
    for (const std::string& line : LinesStarting(dump, "line ")) {
        // 5 is the length of "line ". In "line complete 14" the next space is at 13, so 13 - 5 = 8
        // characters are taken.
        kinds.push_back(line.substr(5, line.find(' ', 5) - 5));
    }
    return kinds;
}

// The size check must come first, as the loop indexes eight entries. A failed ASSERT only leaves
// this helper; the calling test goes on.
void ExpectAreas(const std::string& dump) {
    const std::vector<std::string> areas = LinesStarting(dump, "area ");
    ASSERT_EQ(areas.size(), 8u) << dump;
    for (int i = 0; i < 8; ++i) {
        // With loadLevelIndex saved as 3, areas 0 to 2 are friendly, 3 is active and 4 to 7 are
        // enemy.
        const std::string look = i < 3 ? "friendly" : i == 3 ? "active" : "enemy";
        EXPECT_EQ(areas[i].rfind("area " + std::to_string(i) + " " + look, 0), 0u) << areas[i];
    }
}

// Whether some pixel is a shade of the colour, as the flat shading keeps its channels' spread.
bool HoldsShadeOf(const PngImage& image, const std::array<int, 3>& colour) {
    for (const auto& pixel : image.pixels) {
        const float scale = static_cast<float>(pixel[0] + pixel[1] + pixel[2]) /
                            static_cast<float>(colour[0] + colour[1] + colour[2]);
        // Nearly black pixels have to be skipped: at a scale near 0 every expected channel is near
        // 0 too, and black would pass for any colour.
        if (scale < 0.4f || scale > 1.3f) {
            continue;
        }
        bool close = true;
        for (int k = 0; k < 3 && close; ++k) {
            // For the colour (47, 180, 90), pixel (24, 90, 45) has scale 159 / 317, about 0.5, and
            // lies within 1 of the scaled colour. Grey (100, 100, 100) misses by about 55 in red.
            close = std::abs(static_cast<float>(pixel[k]) - colour[k] * scale) <= 12.0f;
        }
        if (close) {
            return true;
        }
    }
    return false;
}

// The store is local, so it is destroyed before the caller starts the game on the same database.
void SaveLevelThree(const TempFolder& home, bool unlock, bool progress) {
    SqliteSaveStore store = DeviceStore(home);
    ASSERT_TRUE(store.Save("loadLevelIndex", 3));
    // The new-character window would dim the planet.
    ASSERT_TRUE(store.Save("characterUnlock", true));
    if (unlock) {
        ASSERT_TRUE(store.Save("needsToPlayMapAnimation", true));
    }
    if (progress) {
        // Section 1, half of its enemies down.
        ASSERT_TRUE(store.SaveText("runtime_level_data",
                                   R"({"killedEnemyUnitCount":5,"enemyUnitCount":10,)"
                                   R"("currentSectionIndex":1,"enemyCountPerSection":[10,10]})"));
    }
}

TEST(LobbyPlanet, AHalfPlayedLevelShowsItsSectionAndProgressInTheWindow) {
    SV_REQUIRE_WINDOW();
    const TempFolder home;
    SaveLevelThree(home, false, true);
    const std::filesystem::path shot = home.path() / "p.png";
    const std::filesystem::path map = home.path() / "m.txt";
    const GameRun run = RunGame(
        home,
        VirtualDisplay("540x960"),
        "'" STORMVALE_EXE "'",
        "--window --size 540x960 --frames 300 --screenshot '" + shot.string() +
            "' --dump-worldmap '" + map.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = ReadText(map);
    EXPECT_NE(dump.find("planet Planets/Planet1\n"), std::string::npos) << dump;
    ExpectAreas(dump);
    const std::vector<std::string> flags = LinesStarting(dump, "flag ");
    // At least three flags are needed, or the resize below would cut the expected list short
    // instead of extending it.
    ASSERT_GE(flags.size(), 3u) << dump;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::string kind = i < 2 ? " player " : " enemy ";
        EXPECT_NE(flags[i].find(kind), std::string::npos) << flags[i];
    }
    std::vector<std::string> expected{"complete", "complete", "incomplete"};
    // Pads with "incomplete" up to one line per flag: five flags give two complete and three
    // incomplete.
    expected.resize(flags.size(), "incomplete");
    EXPECT_EQ(LineKinds(dump), expected) << dump;
    EXPECT_NE(dump.find("needsToPlayMapAnimation false\n"), std::string::npos) << dump;

    const PngImage image = PngImage::Read(shot);
    // An image that failed to read has no pixels, and the colour checks would then blame the
    // planet instead of the file.
    ASSERT_TRUE(image.error.empty()) << image.error;
    // The configuration's friendly and active colours.
    EXPECT_TRUE(HoldsShadeOf(image, {0x2F, 0xB4, 0x5A})) << "no friendly area in view";
    EXPECT_TRUE(HoldsShadeOf(image, {0xF2, 0xB6, 0x32})) << "no active area in view";
}

TEST(LobbyPlanet, AfterAWonLevelTheUnlockHandsTheAreaOverHeadless) {
    const TempFolder home;
    SaveLevelThree(home, true, false);
    const std::filesystem::path map = home.path() / "m.txt";
    // 3.1 s of hand-over and a little more.
    const GameRun run = Stormvale(home, "--frames 240 --dump-worldmap '" + map.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string dump = ReadText(map);
    ExpectAreas(dump);
    const std::vector<std::string> flags = LinesStarting(dump, "flag ");
    // Two flags also keep size() - 1 below at one or more, so the expected list is not empty.
    ASSERT_GE(flags.size(), 2u) << dump;
    EXPECT_NE(flags[0].find(" player "), std::string::npos) << dump;
    for (std::size_t i = 1; i < flags.size(); ++i) {
        EXPECT_NE(flags[i].find(" enemy "), std::string::npos) << flags[i];
    }
    // No line is complete at the start of a level, and there is one line fewer than flags.
    EXPECT_EQ(LineKinds(dump), std::vector<std::string>(flags.size() - 1, "incomplete")) << dump;
    EXPECT_NE(dump.find("needsToPlayMapAnimation false\n"), std::string::npos) << dump;
    SqliteSaveStore store = DeviceStore(home);
    // The dump shows the game's own view; this shows that the reset also reached the database.
    EXPECT_FALSE(store.Load("needsToPlayMapAnimation", true));
}

}  // namespace
}  // namespace sv::test
