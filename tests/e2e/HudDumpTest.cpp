/*
 * Plays a fresh level headless for 600 frames, then reads back the canvas tree the game dumped and
 * looks in it for the HUD pieces, each on its own layer.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/e2e/GameRun.h"

namespace sv::test {
namespace {

// The canvas tree a headless run leaves behind, one object per line.
std::string ReadDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches only at the start of a line. The dump's first line has no newline before it, so it is
// tested separately at position 0.
bool HasLine(const std::string& dump, const std::string& prefix) {
    return dump.find("\n" + prefix) != std::string::npos || dump.rfind(prefix, 0) == 0;
}

TEST(HudDumpTest, AFreshLevelShowsItsHudOnItsLayers) {
    const TempFolder home;
    const std::filesystem::path dump = home.path() / "ui.txt";
    const GameRun run = Stormvale(home, "--frames 600 --dump-ui '" + dump.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string tree = ReadDump(dump);
    // A dump that was never written also reads as an empty string, so the test stops here with the
    // run's output.
    ASSERT_FALSE(tree.empty()) << run.output;
    const struct {
        const char* layer;
        const char* screen;
    } hud[] = {
        {"Layer0", "Joystick(Clone)/Joystick/Handle"},
        {"Layer2", "PlayerHealthBar(Clone)/HealthBar/Soldier/Fill"},
        {"Layer12", "WarProgress(Clone)/Bar/Fill"},
        {"Layer12", "WarProgress(Clone)/Counters/GreyTags/Count"},
        {"Layer15", "Fade(Clone)/FadeImage"},
    };
    for (const auto& row : hud) {
        const std::string path =
            std::string("UIRoot/Canvas/SafeArea/") + row.layer + "/" + row.screen;
        // The added space ends the path, so a longer name or a child below Handle does not count
        // as Handle itself.
        EXPECT_TRUE(HasLine(tree, path + " ")) << path << " missing from\n" << tree;
    }
    // The first level has no plane, so no bomb counter.
    EXPECT_EQ(tree.find("PlaneBomb(Clone)"), std::string::npos) << tree;
}

}  // namespace
}  // namespace sv::test
