/*
 * Loads RenderSettings from the shipped file, from broken files in a temporary folder and from a
 * path with no file, and checks both the values and the log. A fault anywhere in a file leaves the
 * defaults in place and logs an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderSettings.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

TEST(DrawListSettingsTest, TheShippedFileReadsAndTeamsBeyondTheTableTakeTheLast) {
    LogCapture log;
    const RenderSettings settings = RenderSettings::Load();
    EXPECT_TRUE(log->Lines(LogType::Error).empty());
    ASSERT_GE(settings.teams.size(), 2u);
    EXPECT_EQ(ToDrawColor(settings.ground), (DrawColor{0x5E, 0x7B, 0x3B, 255}));
    // Addresses are compared, so TeamColor must return the table's own entry. Indexes are clamped:
    // 99 gives the last and -1 the first.
    EXPECT_EQ(&settings.TeamColor(0), &settings.teams.front());
    EXPECT_EQ(&settings.TeamColor(99), &settings.teams.back());
    EXPECT_EQ(&settings.TeamColor(-1), &settings.teams.front());
}

TEST(DrawListSettingsTest, ABrokenFileKeepsEveryDefaultAndSaysWhy) {
    const test::TempFolder folder;
    const RenderSettings defaults;
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"({"ground": "#12345", "grid": "#000000"})", "is not #RRGGBB"},
        {R"({"gridSpacing": 0})", "more than 0"},
        {R"({"window": {"width": -4}})", "a size is more than 0"},
        {R"({"light": [1, 2]})", "light"},
        {R"({"ground": )", "parse"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("render.json", c.text);
        // A fresh capture for each case, so an error logged by an earlier one cannot satisfy this
        // check.
        LogCapture log;
        const RenderSettings read = RenderSettings::Load(folder.path() / "render.json");
        EXPECT_TRUE(log->Contains(LogType::Error, c.fault)) << testing::PrintToString(log->Lines());
        // The first case has a valid grid next to a bad ground; the grid must stay at its default
        // too.
        EXPECT_EQ(ToDrawColor(read.grid), ToDrawColor(defaults.grid));
        EXPECT_EQ(read.windowWidth, defaults.windowWidth);
        EXPECT_EQ(read.gridSpacing, defaults.gridSpacing);
    }
    // No file at all is no fault.
    LogCapture log;
    EXPECT_EQ(RenderSettings::Load(folder.path() / "none.json").windowHeight, defaults.windowHeight);
    EXPECT_TRUE(log->Lines().empty());
}

}  // namespace
}  // namespace sv
