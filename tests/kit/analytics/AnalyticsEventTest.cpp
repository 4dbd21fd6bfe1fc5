/*
 * Pins the exact JSON text of analytics events: key order, number format, reserved keys, and the
 * values the kit works out itself, such as level duration, replay and session. The fixture starts
 * the kit with a known A/B group and discards the start-up events, so each test sees just its own.
 * A logged event reaches the plugin only when a frame drains the queue, which is why calls are
 * followed by Frame before anything is read. Texts are compared literally, so a change in key
 * order fails here.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kit/analytics/Analytics.h"
#include "kit/analytics/AnalyticsParameters.h"
#include "kit/core/DevicePrefs.h"
#include "platform/engine/Input.h"
#include "tests/kit/CommaDecimalLocale.h"
#include "tests/kit/KitFixture.h"

namespace sv {
namespace {

class AnalyticsEventTest : public testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        // The number has to be stored before StartKit, or the kit would draw one. With percent 0.5
        // and two groups, 0.3 lies in the slice above 0.25.
        prefs->SetFloat(DevicePrefs::PerDeviceKey("abr_pricing"), 0.3f);  // group 2
        StartKit();
        plugin->Clear();
    }

    // Logs, drains, and returns the one event written.
    std::string Written(const std::string& name, Analytics::Params params = std::nullopt) {
        // Exactly one event is expected, so the plugin must be empty on entry; the Clear below
        // restores that for the next call. Random identifiers are masked so that whole texts can
        // be compared.
        Analytics::LogEvent(name, std::move(params));
        Frame();
        const auto events = plugin->Events();
        EXPECT_EQ(events.size(), 1u);
        plugin->Clear();
        return events.empty() ? std::string() : Masked(events.back());
    }

    // The keys the kit adds after the caller's, in their fixed order. The time is the fixture's
    // fixed clock and matches to the millisecond; type is not included because it comes last and
    // differs per event.
    static constexpr const char* kTail =
        R"("api":11,"event_id":"<event_id>","time":1767225600123,"sid":"<sid>",)"
        R"("last_interaction":0,"app_id":"com.stormvale.game","version":"1.0.0",)"
        R"("udid":"<udid>","iid":"<iid>","os":"android","os_version":-1)";
};

TEST_F(AnalyticsEventTest, NullParametersGiveTheDefaultsAndType) {
    EXPECT_EQ(Written("custom"),
              std::string(R"({"ab_pricing":2,)") + kTail + R"(,"type":"custom"})");
}

TEST_F(AnalyticsEventTest, CallerKeysKeepTheirPlaceAndTheKitsValue) {
    // A reserved key from the caller fixes only the position: time, api and type stay where the
    // caller put them but carry the kit's values, and the kit's remaining keys follow in their
    // usual order. Here type is therefore not the last key, and RecordingPlugin::OfType would not
    // find this event.
    const std::string text = Written(
        "e", AnalyticsParams{{"a", 1}, {"time", "mine"}, {"api", "mine"}, {"type", "mine"}});
    EXPECT_EQ(text, R"({"ab_pricing":2,"a":1,"time":1767225600123,"api":11,"type":"e",)"
                    R"("event_id":"<event_id>","sid":"<sid>","last_interaction":0,)"
                    R"("app_id":"com.stormvale.game","version":"1.0.0","udid":"<udid>",)"
                    R"("iid":"<iid>","os":"android","os_version":-1})");
    // A caller's "ab_" key replaces the group in the group's place.
    EXPECT_EQ(
        Written("e", AnalyticsParams{{"ab_pricing", "x"}}).rfind(R"({"ab_pricing":"x","api")", 0),
        0u);
}

TEST_F(AnalyticsEventTest, ValuesAndTheirTexts) {
    testing::CommaDecimalLocale comma;
    LogCapture capture;
    const std::string text =
        Written("v", AnalyticsParams{{"five", 5},
                                     {"tenth", 0.1f},
                                     {"big", 5000000000LL},
                                     {"half", 2.5},
                                     {"s", "a\"b"},
                                     {"on", true},
                                     {"kind", AnalyticsValue::Enum("Rewarded")},
                                     {"node", nlohmann::ordered_json{{"z", 1}}},
                                     {"list", AnalyticsValue::List()},
                                     {"none", nullptr}});
    // The expected text runs from node straight to api, which shows that list and none were left
    // out. Each costs one logged error, and the rest of the event is still sent.
    EXPECT_NE(text.find(R"("five":5,"tenth":0.1,"big":5000000000,"half":2.5,"s":"a\"b","on":true,)"
                        R"("kind":"Rewarded","node":{"z":1},"api":11)"),
              std::string::npos)
        << text;
    EXPECT_TRUE(
        capture->Contains(LogType::Error, "Analytics property : list has invalid type of: List"));
    EXPECT_TRUE(
        capture->Contains(LogType::Error, "Analytics property : none has invalid type of: null"));
}

TEST_F(AnalyticsEventTest, ParametersAreCopiedAtTheCall) {
    AnalyticsParams params{{"n", 1}};
    Analytics::LogEvent("copy", params);
    // These changes come before the drain, so an event that still referred to the caller's object
    // would show n as 2.
    params.Set("n", 2);
    params.Set("later", true);
    Frame();
    ASSERT_EQ(plugin->Events().size(), 1u);
    EXPECT_NE(plugin->Events()[0].find(R"({"ab_pricing":2,"n":1,"api")"), std::string::npos);
}

TEST_F(AnalyticsEventTest, EventsWaitForTheNextDrainAndKeepCallOrder) {
    Analytics::LogEvent("one");
    Analytics::LogEvent("two");
    EXPECT_TRUE(plugin->Events().empty());
    Frame();
    ASSERT_EQ(plugin->Events().size(), 2u);
    EXPECT_NE(plugin->Events()[0].find(R"("type":"one")"), std::string::npos);
    EXPECT_NE(plugin->Events()[1].find(R"("type":"two")"), std::string::npos);
}

TEST_F(AnalyticsEventTest, LevelIdAsTheGameSendsIt) {
    // The value keeps the type it was given: a string stays quoted here, while LogLevelStarted
    // below writes its id as a number.
    EXPECT_NE(
        Written("progress", AnalyticsParams{{"level_id", "1001"}}).find(R"("level_id":"1001")"),
        std::string::npos);
    Analytics::LogLevelStarted(1001);
    Frame();
    ASSERT_EQ(plugin->OfType("level_start").size(), 1u);
    EXPECT_NE(plugin->OfType("level_start")[0].find(R"("level_id":1001,"replay":false,"api":11)"),
              std::string::npos);
}

TEST_F(AnalyticsEventTest, LevelEventsDropReservedKeys) {
    LogCapture capture;
    // Level events are stricter than LogEvent, which accepts a caller's ab_ key. Only k passes:
    // the level id is the argument 3, not 99. A surviving time would stand between k and level_id,
    // so the unbroken text expected below also rules it out.
    Analytics::LogLevelStarted(
        3, AnalyticsParams{{"level_id", 99}, {"ab_x", 1}, {"k", "v"}, {"time", 1}});
    Frame();
    const auto events = plugin->OfType("level_start");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(R"({"ab_pricing":2,"k":"v","level_id":3,"replay":false,"api":11)"),
              std::string::npos)
        << events[0];
    EXPECT_TRUE(capture->Contains(LogType::Error,
                                  "PROHIBITED ANALYTICS KEY: level_id, RESERVED FOR SYSTEM USAGE"));
    EXPECT_TRUE(
        capture->Contains(LogType::Error, "PROHIBITED ANALYTICS KEY: ab_x, RESERVED FOR AB TESTS"));
}

TEST_F(AnalyticsEventTest, LevelDurationIsMeasuredAndRoundedHalfToEven) {
    // Ties go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4; 1.25 is no tie and
    // becomes 1.
    const std::pair<float, const char*> cases[] = {{2.5f, "2"}, {3.5f, "4"}, {1.25f, "1"}};
    for (const auto& [measured, text] : cases) {
        Analytics::LogLevelStarted(7);
        Engine::Step(measured);
        // A duration of 0 asks the kit to measure from the matching start. The time is taken at
        // this call: with the draining frame's 1/60 second added, 2.5 would round to 3.
        Analytics::LogLevelSucceeded(7, 0);
        Frame();
        const auto events = plugin->OfType("level_success");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_NE(events[0].find(std::string(R"("level_id":7,"level_duration":)") + text + ","),
                  std::string::npos)
            << events[0];
        plugin->Clear();
    }
    Analytics::LogLevelStarted(7);
    Engine::Step(3.5f);
    // A duration other than 0 is sent as given, so 12 wins over the 3.5 seconds that passed.
    Analytics::LogLevelFailed(7, 12);
    Frame();
    ASSERT_EQ(plugin->OfType("level_failed").size(), 1u);
    EXPECT_NE(plugin->OfType("level_failed")[0].find(R"("level_duration":12,)"), std::string::npos);
}

TEST_F(AnalyticsEventTest, HighestLevelNumberAndReplayAcrossARestart) {
    Analytics::LogLevelStarted(5003);
    // 5003 is stored as 5, its thousands, while 999 below is stored whole. That makes 999 the
    // higher level, so its first start is no replay and its second one is. The stored value is
    // also what makes it a replay after the restart.
    EXPECT_EQ(DevicePrefs::GetInt("vt_last_level"), 5);
    Analytics::LogLevelStarted(999);
    EXPECT_EQ(DevicePrefs::GetInt("vt_last_level"), 999);
    Analytics::LogLevelStarted(999);
    Frame();
    auto starts = plugin->OfType("level_start");
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_NE(starts[1].find(R"("replay":false)"), std::string::npos);
    EXPECT_NE(starts[2].find(R"("replay":true)"), std::string::npos);

    Restart();
    plugin->Clear();
    Analytics::LogLevelStarted(999);
    Frame();
    starts = plugin->OfType("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].find(R"("replay":true)"), std::string::npos);
}

TEST_F(AnalyticsEventTest, InputAfterFiveMinutesStartsOneNewSession) {
    const std::string firstSession = Analytics::SESSION_ID();
    // One second past the five-minute limit. The clock is moved by hand, so stepping frames adds
    // nothing to it.
    clock->AdvanceSeconds(301);
    EXPECT_EQ(Analytics::LastInteraction(), 301);
    Input::InjectTouch(0, TouchPhase::Began, Vector2(10, 10));
    Frame();
    // The second input comes right after the first and must not open another session. The extra
    // frame lets queued events drain, so a second session_start would be counted below.
    Input::InjectTouch(0, TouchPhase::Moved, Vector2(12, 10));
    Frame();
    Frame();
    EXPECT_NE(Analytics::SESSION_ID(), firstSession);
    const auto starts = plugin->OfType("session_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].find("\"sid\":\"" + Analytics::SESSION_ID() + "\""), std::string::npos);
    EXPECT_EQ(Analytics::LastInteraction(), 0);
}

TEST_F(AnalyticsEventTest, StandardAdTypes) {
    LogCapture capture;
    EXPECT_EQ(Analytics::StandardType("inter"), "INTERSTITIAL");
    EXPECT_EQ(Analytics::StandardType("Rewarded_Video"), "REWARDED");
    EXPECT_EQ(Analytics::StandardType("leader"), "BANNER");
    EXPECT_EQ(Analytics::StandardType(""), "UNKNOWN");
    // This has to be checked before the unknown type is tried, since the capture keeps its
    // messages. An empty type maps to UNKNOWN without an error, whereas an unrecognised one is
    // passed on in upper case and reported.
    EXPECT_FALSE(capture->Contains("AdTypeNotFound"));
    EXPECT_EQ(Analytics::StandardType("video"), "VIDEO");
    EXPECT_TRUE(capture->Contains(LogType::Error, "Vantrell:AdTypeNotFound:VIDEO"));

    // The empty ad unit is sent as UNKNOWN, and level_id is 0 with no level started.
    Analytics::LogAdRevenue("inter", "", "net", 0.25);
    Frame();
    ASSERT_EQ(plugin->OfType("ad_revenue").size(), 1u);
    EXPECT_NE(
        plugin->OfType("ad_revenue")[0].find(
            R"("ad_type":"INTERSTITIAL","ad_unit":"UNKNOWN","ad_network":"net","ad_revenue":0.25,"level_id":0)"),
        std::string::npos);
}

}  // namespace
}  // namespace sv
