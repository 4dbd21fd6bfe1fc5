/*
 * Checks how a device gets its A/B group, how that group survives restarts and which start and end
 * events follow from it. A test usually stores a known number in the preferences, starts the kit,
 * reads groups through Analytics and then restarts on the same preferences to see what was kept.
 * Experiment enrolment and the debug panel are covered on the same fixture.
 */
#include "kit/analytics/ABTest.h"

#include <gtest/gtest.h>

#include "kit/analytics/ABTestPanel.h"
#include "kit/analytics/Analytics.h"
#include "kit/analytics/MachineLearning.h"
#include "kit/core/DevicePrefs.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

TEST(ABTestGroupTest, GroupTable) {
    struct Case {
        float r, percent;
        int groups, expected;
    };
    // Numbers below percent are inside the test and are split into equal slices numbered from 1;
    // the others get 0. With percent 0.5 and two groups a slice is 0.25 wide: 0.25 still gives
    // group 1, because a slice includes its upper edge, 0.3 gives group 2 and 0.5 is already
    // outside. The number 0 gives group 1, unless percent is 0.
    const Case cases[] = {
        {0.1f, 0.5f, 2, 1}, {0.25f, 0.5f, 2, 1}, {0.3f, 0.5f, 2, 2},  {0.4999f, 0.5f, 2, 2},
        {0.5f, 0.5f, 2, 0}, {0.7f, 0.5f, 2, 0},  {0.0f, 0.5f, 2, 1},  {0.5f, 1.0f, 3, 2},
        {0.9f, 1.0f, 3, 3}, {0.0f, 1.0f, 3, 1},  {0.99f, 0.0f, 3, 0}, {0.0f, 0.0f, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ABTest::GroupFor(c.r, c.percent, c.groups), c.expected)
            << "r=" << c.r << " percent=" << c.percent;
    }
}

class ABTestTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        settings.ABTestElements = {{"pricing", 1.0f, 3}, {"starter_pack", 0.5f, 1}};
        // The base SetUp has already handed over its own list, so the new one takes effect only
        // through another FreshProcess. Starting the kit is left to each test, which can store its
        // numbers first.
        FreshProcess();
    }
    // Stores the number the kit would otherwise draw, so that the group is known. Call it before
    // StartKit. For pricing, with percent 1 and three groups, 0.5 gives group 2 and 0.9 gives
    // group 3.
    void SetNumber(const std::string& test, float r) {
        prefs->SetFloat(DevicePrefs::PerDeviceKey("abr_" + test), r);
    }
};

TEST_F(ABTestTest, ReadingBeforeTheStartUpIsAnInitOrderError) {
    LogCapture capture;
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), -1);
    EXPECT_TRUE(capture->Contains(LogType::Error, "Please fix ABTest scene load init order"));
    StartKit();
    EXPECT_EQ(Analytics::GetGroupForABTest("Pricing"), -1);  // names are case-sensitive
    EXPECT_TRUE(capture->Contains(LogType::Error, "AB Test not found: Pricing"));
}

TEST_F(ABTestTest, DrawnNumbersAreKeptAndGroupsFollowThem) {
    SetNumber("pricing", 0.5f);
    StartKit();
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), 2);
    // Index 1 is starter_pack, which has no stored number, so this one was drawn by the kit.
    const float drawn = (*Analytics::GetABTests())[1].RandomNumber();
    EXPECT_GE(drawn, 0.0f);
    EXPECT_LT(drawn, 1.0f);
    Restart();
    // FreshProcess seeds the random stream differently on each call, so an equal number has to
    // come from the preferences and not from a repeated draw.
    EXPECT_EQ((*Analytics::GetABTests())[1].RandomNumber(), drawn);
    const AnalyticsParams params = Analytics::GetABTestParameters();
    ASSERT_EQ(params.size(), 2u);
    EXPECT_EQ(params.begin()->first, "ab_pricing");
}

TEST_F(ABTestTest, ForcedGroupsPersistAcrossARestart) {
    SetNumber("pricing", 0.5f);
    StartKit();
    Analytics::OverrideGroupForABTest("pricing", 3);
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), 3);
    Analytics::OverrideGroupForABTest("pricing", 4);  // above GroupCount: ignored
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), 3);
    Restart();
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), 3);
    // Clearing brings back the group of the stored number, 0.5 and so group 2. The restart below
    // shows that the removal is kept as well.
    Analytics::ClearOverrideGroupForABTest("pricing");
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), 2);
    Restart();
    EXPECT_EQ(Analytics::GetGroupForABTest("pricing"), 2);
}

TEST_F(ABTestTest, StartAndEndEventsAreSentOnce) {
    SetNumber("pricing", 0.9f);
    StartKit();
    auto starts = plugin->OfType("ab_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0].find(R"("ab_name":"pricing","ab_variant":3,)"), std::string::npos);
    // This list is what the next start compares with the settings to decide which events are due.
    EXPECT_EQ(DevicePrefs::GetString("started_ab"), R"(["pricing","starter_pack"])");

    plugin->Clear();
    Restart();
    EXPECT_TRUE(plugin->OfType("ab_start").empty());

    // Against the stored pricing and starter_pack, the new settings make new_test start and
    // starter_pack end, while pricing is in both and gets neither event.
    settings.ABTestElements = {{"pricing", 1.0f, 3}, {"new_test", 1.0f, 2}};
    plugin->Clear();
    Restart();
    starts = plugin->OfType("ab_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].find(R"("ab_name":"new_test")"), std::string::npos);
    const auto ends = plugin->OfType("ab_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NE(ends[0].find(R"("ab_name":"starter_pack","api")"), std::string::npos);

    plugin->Clear();
    Restart();
    // Once its end event is sent, starter_pack no longer counts as started, so the end is not
    // reported again.
    EXPECT_TRUE(plugin->OfType("ab_end").empty());
}

TEST_F(ABTestTest, UnreadableStartedListCountsAsEmpty) {
    prefs->SetString(DevicePrefs::PerDeviceKey("started_ab"), "{broken");
    StartKit();
    // Both tests are announced again, since nothing could be read about earlier starts.
    EXPECT_EQ(plugin->OfType("ab_start").size(), 2u);
}

TEST_F(ABTestTest, ExperimentEnrolmentIsFrozenForAnOldInstall) {
    settings.ExperimentElements = {{"A", 1.0f}, {"B", 0.0f}};
    // SetUp never started the kit, so this is the device's first start and the one that fixes the
    // enrolment. B is enrolled with a share of 0: it is listed but not active, and events leave it
    // out.
    Restart();
    EXPECT_EQ(MachineLearning::EnrolledIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(MachineLearning::IsExperimentActive("A"));
    EXPECT_FALSE(MachineLearning::IsExperimentActive("B"));
    Analytics::LogEvent("e");
    Frame();
    EXPECT_NE(plugin->Events().back().find(R"("ab_starter_pack":)"), std::string::npos);
    EXPECT_NE(plugin->Events().back().find(R"(,"experiment_A":true,"api":11)"), std::string::npos);
    EXPECT_EQ(plugin->Events().back().find("experiment_B"), std::string::npos);

    settings.ExperimentElements = {{"A", 1.0f}, {"B", 0.0f}, {"C", 1.0f}};
    Restart();
    // C has a share of 1 and would be active for a new install, but this device was enrolled
    // before C existed.
    EXPECT_EQ(MachineLearning::EnrolledIds(), (std::vector<std::string>{"A", "B"}));
}

#ifndef NDEBUG
TEST_F(ABTestTest, DebugPanelForcesGroups) {
    SetNumber("pricing", 0.5f);
    StartKit();
    Analytics::ShowABTestPanel();
    ABTestPanel* panel = ABTestPanel::Current();
    ASSERT_NE(panel, nullptr);
    auto rows = panel->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text, "pricing: 2");
    ASSERT_EQ(rows[0].buttons.size(), 3u);  // Percent 1: groups 1 to 3
    // Buttons begin at group 1 here, so index 1 is group 2, the current one.
    EXPECT_TRUE(rows[0].buttons[1].green);
    EXPECT_EQ(rows[1].buttons.front().group, 0);  // inside and outside the test

    panel->PressGroup("pricing", 1);
    EXPECT_EQ(panel->Rows()[0].text, "pricing: 1");
    panel->ResetGroup("pricing");
    EXPECT_EQ(panel->Rows()[0].text, "pricing: 2");
    panel->ClosePanel();
    EXPECT_EQ(ABTestPanel::Current(), nullptr);
}
#endif

}  // namespace
}  // namespace sv
