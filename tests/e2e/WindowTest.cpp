/*
 * Starts the built game as a separate process and judges it by its exit code, its output, a
 * screenshot and a dump of the UI rects. One test covers linking and headless starts; the other
 * two run a window under a virtual display, and fail or skip when the tools for it are absent.
 * ReadDump turns the dump into rects, Overlaps tells which parts of the screen they cover, and
 * MeanColor and ShadeOf judge the pixels there. The dump measures y from the bottom while the
 * image is read by rows from the top, so each lookup that combines the two has to flip y.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"
#include "tests/e2e/WindowRun.h"
#include "tests/e2e/PngImage.h"

namespace sv::test {
namespace {

// Collects what the command writes to standard output; standard error is not captured and the exit
// status is dropped. A pipe that cannot be opened gives an empty string, so callers must check for
// text they expect before concluding anything from text that is absent.
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return out;
    }
    std::array<char, 4096> buffer{};
    // fgets returns at most 4095 characters at a time. A longer line arrives in pieces, and
    // appending them restores it.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        out += buffer.data();
    }
    pclose(pipe);
    return out;
}

// One line of the UI dump, in screen pixels with the origin at the bottom left.
struct DumpRect {
    std::string path;
    float x, y, width, height;
    bool drawn;  // an image or a text
};

// A line such as "A/B rect=(10,20 30x40) text=Hi" becomes path A/B at 10,20, sized 30 by 40, and
// counts as drawn. The path ends at the first space of the line.
std::vector<DumpRect> ReadDump(const std::filesystem::path& file) {
    std::vector<DumpRect> rects;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const auto at = line.find(" rect=(");
        // Lines without a rect are skipped rather than treated as errors, so a change in the
        // dump's format shows up as missing rects and not as a failure here.
        if (at == std::string::npos) {
            continue;
        }
        DumpRect r{line.substr(0, line.find(' ')), 0, 0, 0, 0, false};
        // All four numbers must be read; a partly parsed rect would carry zeros that look like
        // real positions.
        if (std::sscanf(line.c_str() + at, " rect=(%f,%f %fx%f)", &r.x, &r.y, &r.width,
                        &r.height) != 4) {
            continue;
        }
        r.drawn = line.find(" sprite=") != std::string::npos ||
                  line.find(" text=") != std::string::npos;
        rects.push_back(r);
    }
    return rects;
}

// The mean colour inside a rect given in screen pixels (origin bottom-left).
std::array<float, 3> MeanColor(const PngImage& image, float x, float y, float width,
                               float height) {
    std::array<double, 3> sum{};
    int count = 0;
    // Two pixels are left off at each edge so that borders and blended edges do not tint the mean.
    // A patch at x 48 with width 48 is sampled from column 50 to 93. The rect must lie inside the
    // image, as the loops do not clamp it.
    for (int px = static_cast<int>(x) + 2; px < static_cast<int>(x + width) - 2; ++px) {
        for (int py = static_cast<int>(y) + 2; py < static_cast<int>(y + height) - 2; ++py) {
            // Row 0 is the top of the image: with a height of 1920, py 0 reads row 1919.
            const auto& c = image.At(px, image.height - 1 - py);
            for (int k = 0; k < 3; ++k) {
                sum[k] += c[k];
            }
            ++count;
        }
    }
    // After the inset, a rect at whole coordinates that is four pixels wide or high has nothing
    // left to sample. It yields black instead of a division by zero.
    if (count == 0) {
        return {};
    }
    return {static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
            static_cast<float>(sum[2] / count)};
}

// Whether a drawn rect covers part of the patch. Rects over the whole screen (the fade, a
// backdrop) are left out: over a battlefield in play they are see-through.
bool Overlaps(const DumpRect& r, float x, float y, float size, float screenWidth,
              float screenHeight) {
    // Judged by size alone; the rect's position plays no part.
    const bool wholeScreen = r.width >= screenWidth && r.height >= screenHeight;
    // The comparisons are strict, so rects that merely touch do not overlap: one ending at x 48
    // leaves a patch starting at 48 uncovered.
    return r.drawn && !wholeScreen && r.x < x + size && x < r.x + r.width && r.y < y + size &&
           y < r.y + r.height;
}

TEST(HeadlessLink, TheGameLinksNoSdlAndRunsHeadlessWithoutADisplay) {
    ASSERT_TRUE(OnPath("readelf")) << "readelf (binutils) is needed to read the executable";
    const std::string needed = Output("readelf -d '" STORMVALE_EXE "'");
    // Proves that readelf produced a dependency list. On empty output the search for SDL below
    // would find nothing and pass.
    ASSERT_NE(needed.find("NEEDED"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("SDL"), std::string::npos) << needed;

    const TempFolder home;
    // Both variables are removed for the child process, so the result is the same on a desktop
    // machine as on one without a display.
    const GameRun run =
        RunGame(home, "env -u DISPLAY -u WAYLAND_DISPLAY", "'" STORMVALE_EXE "'", "--frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("stormvale: no display, running headless\n"), std::string::npos)
        << run.output;
    // 30 frames make 0.50 s, so game time advances by a sixtieth of a second per frame, however
    // long the frames really take.
    EXPECT_NE(run.output.find("stormvale: 30 frames, 0.50 s of game time, headless"),
              std::string::npos)
        << run.output;
    // Asking for a window there is an error, not a quiet fallback.
    const GameRun window = RunGame(home, "env -u DISPLAY -u WAYLAND_DISPLAY",
                                   "'" STORMVALE_EXE "'", "--window --frames 1");
    EXPECT_EQ(window.exitCode, 1) << window.output;
    EXPECT_NE(window.output.find("stormvale: cannot open a window"), std::string::npos)
        << window.output;
}

// Looks for the war-progress bar where the dump puts it, then for a patch of bare battlefield, and
// requires clearly different colours. That ties the dump's layout to what was really drawn.
TEST(WindowSmoke, AWindowUnderAVirtualDisplayShowsTheBattlefieldAndTheHud) {
    const std::filesystem::path module =
        std::filesystem::path(STORMVALE_EXE).parent_path() / "stormvale_window.so";
    const bool ready = OnPath("xvfb-run") && std::filesystem::exists(module);
    if (!ready) {
        const std::string why = "needs xvfb-run and the window module (SDL2, SDL2_ttf, "
                                "SDL2_image): run scripts/setup";
        if (RequireWindow()) {
            // FAIL and GTEST_SKIP return from the function they stand in, so this choice has to be
            // made in the test body itself.
            FAIL() << why;
        }
        GTEST_SKIP() << why;
    }
    const TempFolder home;
    const std::filesystem::path shot = home.path() / "shot.png";
    const std::filesystem::path dump = home.path() / "ui.txt";
    // The virtual screen has the same size as the window, so the window fits on it whole.
    const GameRun run = RunGame(
        home,
        "LSAN_OPTIONS=suppressions='" SV_E2E_DIR "/window.supp' xvfb-run -a -s "
        "'-screen 0 1080x1920x24'",
        "'" STORMVALE_EXE "'",
        "--window --size 1080x1920 --frames 300 --screenshot '" + shot.string() +
            "' --dump-ui '" + dump.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("stormvale: 300 frames, 5.00 s of game time, window"),
              std::string::npos)
        << run.output;

    const PngImage image = PngImage::Read(shot);
    ASSERT_TRUE(image.error.empty()) << image.error;
    // The patch scan and the overlap test below use 1080 and 1920 as constants, so a screenshot of
    // another size has to stop the test here.
    ASSERT_EQ(image.width, 1080);
    ASSERT_EQ(image.height, 1920);
    // Counts distinct colours. A window that was merely cleared, or filled with a few flat areas,
    // stays at or below 32.
    std::set<std::array<std::uint8_t, 3>> colours(image.pixels.begin(), image.pixels.end());
    EXPECT_GT(colours.size(), 32u) << "the frame is nearly blank";

    const std::vector<DumpRect> rects = ReadDump(dump);
    // Matching the end of the path keeps the test independent of where in the hierarchy the bar is
    // placed.
    const auto bar = std::find_if(rects.begin(), rects.end(), [](const DumpRect& r) {
        return r.path.ends_with("/WarProgress(Clone)/Bar");
    });
    ASSERT_NE(bar, rects.end()) << "no war-progress bar in the dump";
    const auto barColour = MeanColor(image, bar->x, bar->y, bar->width, bar->height);

    // A patch of ground with nothing of the screens over it.
    constexpr float kPatch = 48.0f;
    // The search steps through a grid of 48-pixel squares from the bottom left, row by row, and
    // both loops stop at the first free one. The last column starts at x 1008, because a square at
    // 1056 would end at 1104, past the edge.
    bool found = false;
    std::array<float, 3> ground{};
    for (float y = 0; y + kPatch <= 1920 && !found; y += kPatch) {
        for (float x = 0; x + kPatch <= 1080 && !found; x += kPatch) {
            if (std::none_of(rects.begin(), rects.end(),
                             [&](const DumpRect& r) { return Overlaps(r, x, y, kPatch, 1080, 1920); })) {
                ground = MeanColor(image, x, y, kPatch, kPatch);
                found = true;
            }
        }
    }
    ASSERT_TRUE(found) << "the screens cover every patch of the window";
    // Straight-line distance between the two mean colours. A difference of 24 in all three
    // channels gives about 41.6 and passes; 23 gives about 39.8 and fails.
    const float distance = std::hypot(barColour[0] - ground[0], barColour[1] - ground[1],
                                      barColour[2] - ground[2]);
    EXPECT_GT(distance, 40.0f) << "bar " << barColour[0] << "," << barColour[1] << ","
                               << barColour[2] << " ground " << ground[0] << "," << ground[1]
                               << "," << ground[2];
}

// Whether a pixel is a shade of the colour: its channels in the same order and spread, as the
// flat shading keeps them.
bool ShadeOf(const std::array<std::uint8_t, 3>& pixel, const std::array<int, 3>& colour) {
    // The ratio of the channel sums is taken as the brightness. For the blue 62,142,222 the pixel
    // 31,71,111 gives 0.5 and fits exactly, while the grey 142,142,142 gives 1.0 but misses red by
    // 80.
    const float scale = static_cast<float>(pixel[0] + pixel[1] + pixel[2]) /
                        static_cast<float>(colour[0] + colour[1] + colour[2]);
    // The lower bound matters for dark pixels: 5,5,5 would have a scale of about 0.04 and lie
    // within 18 of the scaled colour in each channel, so near-black would pass for either team.
    if (scale < 0.3f || scale > 1.6f) {
        return false;
    }
    for (int k = 0; k < 3; ++k) {
        if (std::abs(static_cast<float>(pixel[k]) - colour[k] * scale) > 18.0f) {
            return false;
        }
    }
    return true;
}

// The first level's script played in the window, as fast as it goes, with a screenshot once
// its first fight is on: the battlefield shows soldiers of both teams.
TEST(WindowSmoke, TheAutopilotPlaysInTheWindowAndItsScreenshotShowsTheFirstFight) {
    const std::filesystem::path module =
        std::filesystem::path(STORMVALE_EXE).parent_path() / "stormvale_window.so";
    if (!OnPath("xvfb-run") || !std::filesystem::exists(module)) {
        const std::string why = "needs xvfb-run and the window module: run scripts/setup";
        if (RequireWindow()) {
            FAIL() << why;
        }
        GTEST_SKIP() << why;
    }
    const TempFolder home;
    std::ifstream level0(SV_E2E_DIR "/autopilot/Level0.autopilot");
    std::string script;
    // Copies the level's script up to, but not including, the first line that mentions
    // OnCombatDone, so the run stops following it while the fight is still going on.
    for (std::string line; std::getline(level0, line) && line.find("OnCombatDone") == std::string::npos;) {
        script += line + "\n";
    }
    const std::filesystem::path shot = home.path() / "fight.png";
    const std::filesystem::path dump = home.path() / "ui.txt";
    // The soldier follows the charge towards the enemy flag: his army and the enemy in view.
    script += "wait 2\nwalk flag within 8 limit 30\nscreenshot " + shot.string() + "\n";
    home.Write("fight.autopilot", script);
    // The fixed seed keeps the fight repeatable, and the save folder lies inside the temporary
    // home, so no earlier progress can change how the level begins.
    const GameRun run = RunGame(
        home,
        "LSAN_OPTIONS=suppressions='" SV_E2E_DIR "/window.supp' xvfb-run -a -s "
        "'-screen 0 540x960x24'",
        "'" STORMVALE_EXE "'",
        "--window --size 540x960 --speed 0 --seed 1 --autopilot '" + (home.path() / "fight.autopilot").string() +
            "' --data-dir '" + (home.path() / "save").string() + "' --dump-ui '" + dump.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Confirms that the game really ran in a window, since it can also run headless.
    EXPECT_NE(run.output.find(", window\n"), std::string::npos) << run.output;

    const PngImage image = PngImage::Read(shot);
    ASSERT_TRUE(image.error.empty()) << image.error;
    ASSERT_EQ(image.width, 540);
    // The render settings' team colours: the player's army blue, the enemy red.
    const std::array<int, 3> blue{0x3E, 0x8E, 0xDE};
    const std::array<int, 3> red{0xD9, 0x48, 0x3B};
    // Only the battlefield counts: what the screens draw over it (a red button) is left out.
    const std::vector<DumpRect> rects = ReadDump(dump);
    // Treats one pixel as a patch of size 1. The row is flipped first to match the dump: in an
    // image 960 high, row 0 becomes y 959.
    const auto underScreens = [&](int x, int row) {
        const float y = static_cast<float>(image.height - 1 - row);
        return std::any_of(rects.begin(), rects.end(), [&](const DumpRect& r) {
            return Overlaps(r, static_cast<float>(x), y, 1.0f, 540.0f, static_cast<float>(image.height));
        });
    };
    std::size_t bluePixels = 0;
    std::size_t redPixels = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int x = 0; x < image.width; ++x) {
            const auto& pixel = image.At(x, row);
            // The colour test comes first because it is cheap and rejects pixels before the search
            // through the rects. A pixel that fits both colours would count as blue.
            if ((ShadeOf(pixel, blue) || ShadeOf(pixel, red)) && !underScreens(x, row)) {
                (ShadeOf(pixel, blue) ? bluePixels : redPixels) += 1;
            }
        }
    }
    // More than 50 pixels are required, so a few stray matches in the scenery are not taken for a
    // soldier.
    EXPECT_GT(bluePixels, 50u) << "no soldier of the player's army on screen";
    EXPECT_GT(redPixels, 50u) << "no enemy on screen";
}

}  // namespace
}  // namespace sv::test
