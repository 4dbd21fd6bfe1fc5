/*
 * Follows the kit across simulated runs on one device: which events a first or later start sends,
 * when retention days are reported, and how the event log gets to disk and back. Preferences and
 * the cache folder outlive a restart, while the kit's objects do not, so state is compared by
 * copying it before the restart and fetching it again afterwards. The last tests exercise EventLog
 * alone, for its encoding and its size limit.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "kit/analytics/Analytics.h"
#include "kit/analytics/EndpointStandard.h"
#include "kit/analytics/EventJson.h"
#include "kit/analytics/EventLog.h"
#include "kit/analytics/JsonlAnalyticsPlugin.h"
#include "kit/core/DevicePrefs.h"
#include "kit/core/MachineInfo.h"
#include "platform/engine/Lifecycle.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

class AnalyticsStartupTest : public testing::KitFixture {
protected:
    // Look this up again after each restart and don't keep the reference, because FreshProcess
    // resets the kit. at(0) throws if no logger is registered.
    EndpointStandard& Endpoint() {
        return static_cast<EndpointStandard&>(*Analytics::loggers().at(0));
    }
    std::vector<std::string> Types() const {
        std::vector<std::string> types;
        for (const auto& e : plugin->Events()) {
            // Works only while type is the last key. The marker is 8 characters long and the
            // closing quote and brace are 2, hence the 10: in {"type":"a"} the marker is at 1 and
            // the size is 12, which leaves one character from position 9.
            const auto at = e.rfind("\"type\":\"");
            types.push_back(e.substr(at + 8, e.size() - at - 10));
        }
        return types;
    }
};

TEST_F(AnalyticsStartupTest, FirstRunSendsInstallThenSessionAndTheAdvertisingId) {
    plugin->advertisingId = "ad-1";
    StartKit();
    EXPECT_EQ(Types(),
              (std::vector<std::string>{"ab_start", "install", "session_start", "idfaCollected"}));
    EXPECT_TRUE(Analytics::IsNewInstallSession());
    EXPECT_FALSE(Analytics::IsNewInstall());  // read once
    EXPECT_EQ(Analytics::InstallID().size(), 32u);
    EXPECT_EQ(DevicePrefs::GetString("INSTALL_ID"), Analytics::InstallID());
    // The expected values are read from the machine running the test, so the check holds on any
    // host.
    const KitDeviceInfo machine = MachineInfo::Describe(MachineInfo::Read());
    EXPECT_NE(plugin->OfType("install")[0].find(
                  R"("installer":"","device_model":)" + EventJson::String(machine.deviceModel) +
                  R"(,"operating_system":)" + EventJson::String(machine.operatingSystem) +
                  R"(,"graphics_memory":)" + std::to_string(machine.graphicsMemory) +
                  R"(,"cpu_frequency":)" + std::to_string(machine.cpuFrequency) +
                  R"(,"battery_level":-1,"api":11)"),
              std::string::npos)
        << plugin->OfType("install")[0];

    const std::string installId = Analytics::InstallID();
    plugin->Clear();
    Restart();
    EXPECT_EQ(Types(), (std::vector<std::string>{"session_start"}));
    EXPECT_FALSE(Analytics::IsNewInstallSession());
    EXPECT_EQ(Analytics::InstallID(), installId);
}

TEST_F(AnalyticsStartupTest, RetentionDaysAreSentOnceEach) {
    StartKit();  // day 0
    auto retentionAfterRestartOnDay = [&](int day) {
        // Days count from the fixed start time, not from the previous call. Clearing before the
        // restart leaves only that start's events to be counted.
        clock->SetUtcMilliseconds(kStartMs + day * 86400000LL);
        plugin->Clear();
        Restart();
        return plugin->OfType("retention");
    };
    EXPECT_EQ(retentionAfterRestartOnDay(1).size(), 1u);
    EXPECT_TRUE(retentionAfterRestartOnDay(1).empty());
    // Day 2 is not a reporting day, unlike 1, 3, 7 and 14.
    EXPECT_TRUE(retentionAfterRestartOnDay(2).empty());
    const auto day3 = retentionAfterRestartOnDay(3);
    ASSERT_EQ(day3.size(), 1u);
    EXPECT_NE(day3[0].find(R"("retention_day":3,)"), std::string::npos);
    EXPECT_EQ(retentionAfterRestartOnDay(7).size(), 1u);
    EXPECT_TRUE(retentionAfterRestartOnDay(7).empty());
    EXPECT_EQ(retentionAfterRestartOnDay(14).size(), 1u);
}

TEST_F(AnalyticsStartupTest, EventLogSurvivesARestartInOrder) {
    StartKit();
    Analytics::LogEvent("a");
    Analytics::LogEvent("b");
    Frame();
    const std::vector<std::string> before = Endpoint().eventLog().Snapshot();
    ASSERT_GE(before.size(), 4u);
    // Pausing is what writes the log to disk; FreshProcess alone does not save it.
    Lifecycle::SendApplicationPause(true);
    Lifecycle::SendApplicationPause(true);  // a second save rewrites the same texts
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "cache" / "vt_sf_el11"));

    FreshProcess();
    StartKit();
    const std::vector<std::string> after = Endpoint().eventLog().Snapshot();
    ASSERT_GT(after.size(), before.size());
    // The reloaded events come first, in their old order, and this run's own events are added
    // behind them.
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + before.size()), before);
    EXPECT_EQ(Endpoint().eventLog().Pop(), after.back());  // the newest is on top
}

TEST_F(AnalyticsStartupTest, QuitSavesTheLog) {
    StartKit();
    Lifecycle::SendApplicationQuit();
    EventLog reloaded;
    // A separate EventLog reads the file, so the comparison is with what is on disk and not with
    // the live object.
    reloaded.Load((folder.path() / "cache" / "vt_sf_el11").string());
    EXPECT_EQ(reloaded.Snapshot(), Endpoint().eventLog().Snapshot());
}

TEST_F(AnalyticsStartupTest, DamagedEventLogReadsAsEmptyWithAnError) {
    // The length is passed explicitly because the bytes include zeros, where a plain C string
    // would end. The file must be in place before StartKit, which loads it.
    folder.Write("cache/vt_sf_el11", std::string("VTEL\x01\0\0\0\xff\xff\xff\x7f", 12));
    LogCapture capture;
    StartKit();
    EXPECT_TRUE(capture->Contains(LogType::Error, "LoadEventLog: damaged event log"));
    EXPECT_EQ(Endpoint().eventLog().Count(), plugin->Events().size());  // only this run's
}

TEST_F(AnalyticsStartupTest, EveryLineOfTheGamesFileIsJson) {
    // The plugin is swapped before StartKit so that start-up events go to the file too. Restart
    // would put the recording plugin back.
    Analytics::SetPlugin(std::make_shared<JsonlAnalyticsPlugin>());
    StartKit();
    Analytics::LogEvent(
        "quotes", AnalyticsParams{{"text", "line\nbreak \"q\" \xC3\xA9"}, {"f", 0.1f}, {"n", -3}});
    Frame();
    const std::string path = JsonlAnalyticsPlugin::FilePath();
    ASSERT_TRUE(std::filesystem::exists(path));
    // An independent parser reads the file line by line. The raw line break in the text value must
    // be escaped, or it would split its event over two lines; a line that fails to parse, or fewer
    // than three lines, gives a non-zero exit status.
    const std::string command =
        "python3 -c \"import json,sys\nn=0\nfor line in open(sys.argv[1], encoding='utf-8'):\n"
        "    json.loads(line); n+=1\nassert n >= 3, n\" '" +
        path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(EventLogTest, EncodingRoundTripsAndRejectsDamage) {
    // A very large event (a big JSON node, say) must not make the whole log unreadable.
    const std::vector<std::string> texts = {"{\"a\":1}", "", std::string("x\0y", 3),
                                            std::string((1u << 20) + 1, 'z')};
    EXPECT_EQ(EventLog::Decode(EventLog::Encode(texts)), texts);
    const std::string good = EventLog::Encode(texts);
    // Both a missing last byte and surplus bytes are rejected, so the data has to be used up
    // exactly.
    const std::string damaged[] = {
        "",
        "JUNK",
        good.substr(0, good.size() - 1),
        good + "extra",
        std::string("VTEL\x02\0\0\0\0\0\0\0", 12),
    };
    for (const std::string& bytes : damaged) {
        EXPECT_THROW(EventLog::Decode(bytes), std::runtime_error);
    }
}

TEST(EventLogTest, KeepsOnlyTheNewestEvents) {
    EventLog log;
    for (std::size_t i = 0; i < EventLog::kCapacity + 5; ++i) {
        log.Push(std::to_string(i));
    }
    EXPECT_EQ(log.Count(), EventLog::kCapacity);
    // Five pushes beyond the capacity drop the five oldest, 0 to 4. Pop takes from the other end
    // and returns the last number pushed.
    EXPECT_EQ(log.Snapshot().front(), "5");
    EXPECT_EQ(log.Pop(), std::to_string(EventLog::kCapacity + 4));
}

}  // namespace
}  // namespace sv
