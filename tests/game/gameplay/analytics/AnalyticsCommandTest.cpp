/*
 * Drives the running first level and checks what reaches two outputs: the kit's events, held in
 * memory by a plugin, and the publisher's JSON lines, read back from its file. Tests either run a
 * report command through the level's binder or dispatch a signal, then step so the result can be
 * read. Both outputs keep growing over a restart, so a count taken after one covers the whole
 * test. Section ids combine one-based numbers: level index 0 with section 0 gives 1001, index 4
 * with section 2 gives 5003.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "game/data/models/IAnalyticsModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/LevelSignals.h"
#include "game/gameplay/analytics/LevelStartLog.h"
#include "game/gameplay/analytics/LevelSuccessLog.h"
#include "game/gameplay/analytics/MountPurchaseLog.h"
#include "game/gameplay/analytics/SectionCompleteLog.h"
#include "game/gameplay/analytics/SectionStartLog.h"
#include "game/gameplay/analytics/TarnLevelFailLog.h"
#include "game/gameplay/buildings/InstantFireNukeCommand.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/gameplay/level/LevelSuccessCommand.h"
#include "kit/analytics/Analytics.h"
#include "tests/game/gameplay/LevelHarness.h"
#include "tests/kit/KitFixture.h"

namespace sv::test {
namespace {

using nlohmann::json;

// The shipped first level with the services kit started by the boot, as the game starts it,
// its events kept by a recording plugin; the publisher's lines are read from its file.
class AnalyticsCommandTest : public LevelHarness {
protected:
    // Only stores the hook; StartLevel runs it on each boot, so a Restart resets and starts the
    // kit again.
    void SetUp() override {
        LevelHarness::SetUp();
        onBoot = [this](MVCContext&) {
            Vantrell::Reset();
            KitServices::Reset();
            // The same plugin object is handed over on each boot, before the start stages run, so
            // events from before a restart stay in its record.
            Analytics::SetPlugin(plugin);
            StartKit();
        };
    }

    // The publisher lines of that event.
    static std::vector<json> Publisher(const std::string& event) {
        // A line without an "event" key reads as "" and is passed over. A line that failed to
        // parse is not an object, so value() throws on it and the test fails instead of missing a
        // broken line.
        std::vector<json> found;
        for (const json& line : AnalyticsLines()) {
            if (line.value("event", "") == event) {
                found.push_back(line);
            }
        }
        return found;
    }
    // The kit's events of that type, as the plugin got them.
    std::vector<json> Kit(const std::string& type) const {
        std::vector<json> found;
        for (const std::string& text : plugin->OfType(type)) {
            found.push_back(json::parse(text));
        }
        return found;
    }
    // Keeps the order of sending, so comparing with a list checks count and order together; -1
    // marks an event that carries no level_id.
    std::vector<int> KitLevelIds(const std::string& type) const {
        std::vector<int> ids;
        for (const json& event : Kit(type)) {
            ids.push_back(event.value("level_id", -1));
        }
        return ids;
    }
    // Takes the signal's path instead of running a command. The level id stays 1001 even when a
    // test has moved on to the second level.
    void Upgrade(const std::string& building) {
        Get<AnalyticsSignals>()->OnUpgrade.Dispatch(InteractionArgs{"1001", building});
        Step();
    }
    // The level is won, the game closed; the next start plays the next level from scratch.
    bool WinThenStartTheNextLevel() {
        // The win is declared by the command, without a fight. Restart must come first in the
        // condition: Get needs a live level, and && skips it when the boot failed. Index 1 is the
        // second level, and restored must be false because a level just begun has no save to
        // resume.
        Level()->commandBinder->RunCommand<LevelSuccessCommand>();
        Step(2);
        return Restart() && !InitializeLevelCommand::lastOutcome().restored &&
               Get<IPlayerModel>()->currentLevelIndex() == 1;
    }

    std::shared_ptr<testing::RecordingPlugin> plugin = std::make_shared<testing::RecordingPlugin>();
};

TEST_F(AnalyticsCommandTest, TheFirstSectionsStartsGoOutOnceAndNotAgainFromTheSave) {
    ASSERT_TRUE(StartLevel());
    Step(2);
    const auto missions = Publisher("mission_started");
    ASSERT_EQ(missions.size(), 1u);
    EXPECT_EQ(missions[0]["mission_id"], "1");
    EXPECT_EQ(missions[0]["mission_type"], "ProgressionLevel");
    // A start line carries the key with an explicit null; the failure lines are the ones with a
    // number.
    EXPECT_EQ(missions[0]["attempt"], nullptr);
    EXPECT_EQ(KitLevelIds("level_start"), std::vector<int>{1001});
    // The two outputs leave separate marks in the model, and the restart below can bring them back
    // only through the store or the preferences.
    EXPECT_TRUE(Get<IAnalyticsModel>()->HasInteractedBefore("1001"));
    EXPECT_TRUE(Get<IAnalyticsModel>()->HasInteractedBefore("tarn_analytics_log_0"));

    ASSERT_TRUE(Restart());
    // Without this check the unchanged counts could come from a level that was not resumed. A
    // second send would make the count 2 and the list {1001, 1001}.
    ASSERT_TRUE(InitializeLevelCommand::lastOutcome().restored) << "the level came from its save";
    Step(2);
    EXPECT_EQ(Publisher("mission_started").size(), 1u);
    EXPECT_EQ(KitLevelIds("level_start"), std::vector<int>{1001});
}

TEST_F(AnalyticsCommandTest, ASectionSucceedsOnlyAfterItsStartWasSent) {
    ASSERT_TRUE(StartLevel());
    // The indices are set by hand to reach id 5003 without playing there. The second start for it
    // is dropped as a duplicate, and 1001 in the expected list comes from the boot.
    Get<IPlayerModel>()->SetCurrentLevelIndex(4);
    Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo()->currentSectionIndex = 2;
    Level()->commandBinder->RunCommand<SectionStartLog>();
    Level()->commandBinder->RunCommand<SectionStartLog>();
    Level()->commandBinder->RunCommand<SectionCompleteLog>();
    // Section index 3 would be 5004, for which no start was sent, so this completion adds nothing.
    Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo()->currentSectionIndex = 3;
    Level()->commandBinder->RunCommand<SectionCompleteLog>();
    Step();
    EXPECT_EQ(KitLevelIds("level_start"), (std::vector<int>{1001, 5003}));
    EXPECT_EQ(KitLevelIds("level_success"), std::vector<int>{5003});
}

TEST_F(AnalyticsCommandTest, InteractionLoggerCountsAFirstUpgradeAsTheUnlock) {
    ASSERT_TRUE(StartLevel());
    Upgrade("Tent_North");
    Upgrade("Tent_North");
    // The first upgrade sends an unlock and a level_up, the second a level_up alone: one against
    // two.
    EXPECT_EQ(Publisher("feature_unlocked").size(), 1u);
    ASSERT_EQ(Publisher("level_up").size(), 2u);
    EXPECT_EQ(Publisher("feature_unlocked")[0]["feature_name"], "building_unlocked");
    EXPECT_EQ(Publisher("feature_unlocked")[0]["feature_type"], "Tent_North");
    EXPECT_EQ(Publisher("level_up")[1]["name"], "building_upgrade");
    EXPECT_EQ(Publisher("level_up")[1]["reward"],
              (json{{"name", "Tent_North"},
                    {"product",
                     {{"virtual_currencies", json::array()},
                      {"items", {{{"name", "Tent_North"}, {"type", "upgrade"}, {"amount", 1}}}}}}}));

    // Compared as raw text because parsed json objects sort their keys, which would hide the order
    // of the parameters.
    const auto progress = plugin->OfType("progress");
    ASSERT_EQ(progress.size(), 2u);
    // The kit's A/B groups come first, then the caller's parameters in their order.
    const std::regex whole(
        R"(^\{("ab_[a-z_]+":-?[0-9]+,)+"progress_type":"unlock","level_id":"1001",)"
        R"("progress_id":"Tent_North","api":11,.*"type":"progress"\}$)");
    EXPECT_TRUE(std::regex_match(progress[0], whole)) << progress[0];
    EXPECT_NE(progress[1].find(R"("progress_type":"upgrade","level_id":"1001",)"
                               R"("progress_id":"Tent_North","api")"),
              std::string::npos)
        << progress[1];

    // Upgrade marks belong to one level: after the win the same tent counts as new, giving a third
    // progress event, again an unlock, and a second feature_unlocked.
    ASSERT_TRUE(WinThenStartTheNextLevel());
    Step();
    EXPECT_FALSE(Get<IAnalyticsModel>()->HasUpdatedBefore("Tent_North"));
    Upgrade("Tent_North");
    ASSERT_EQ(Kit("progress").size(), 3u);
    EXPECT_EQ(Kit("progress")[2]["progress_type"], "unlock");
    EXPECT_EQ(Publisher("feature_unlocked").size(), 2u);
}

TEST_F(AnalyticsCommandTest, AFiredNukeIsTheSilosUseAndOneNukeSpent) {
    ASSERT_TRUE(StartLevel());
    // No tent is raised here, so the silo's level is set directly.
    Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::NUKE_BUILDING)->buildingStatsVo.buildingLevel = 1;
    Level()->commandBinder->RunCommand<InstantFireNukeCommand>();
    Step();
    const auto uses = Kit("progress");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]["progress_type"], "use");
    EXPECT_EQ(uses[0]["level_id"], "1001");
    EXPECT_EQ(uses[0]["progress_id"], "Nuke_Silo");
    const auto spent = Publisher("economy");
    // back() on an empty vector is undefined, hence the assert. Only the last economy line is
    // judged, as earlier ones may have other causes.
    ASSERT_FALSE(spent.empty());
    EXPECT_EQ(spent.back()["placement"], "Nuke");
    EXPECT_EQ(spent.back()["transaction_name"], "");
    EXPECT_EQ(spent.back()["spent"]["items"],
              (json{{{"name", "nuke"}, {"type", "soft"}, {"amount", 1}}}));
    EXPECT_EQ(spent.back()["received"]["items"], json::array());
}

TEST_F(AnalyticsCommandTest, AProgressForABuildingTheBaseLacksIsSkippedWithAWarning) {
    ASSERT_TRUE(StartLevel());
    // Retyping the building makes the lookup by MOUNT_BUILDING come up empty while the object
    // itself stays in the headquarters.
    Get<IRuntimeHqModel>()->GetBuildingByType(BuildingType::MOUNT_BUILDING)->buildingType =
        BuildingType::NONE;
    Debug::SetLogEnabled(true);  // the start scene silenced warnings
    // Cleared just before the command, so a warning found below comes from this run.
    log->Clear();
    Level()->commandBinder->RunCommand<MountPurchaseLog>();
    Step();
    EXPECT_TRUE(Kit("progress").empty());
    EXPECT_TRUE(log->Contains(LogType::Warning,
                              "Analytics: no MOUNT_BUILDING in the headquarters, its progress is "
                              "not reported"));
}

// Commands no signal runs still report what they name when run.
TEST_F(AnalyticsCommandTest, TheUnboundLevelReportsNameTheLevelAndCountItsAttempts) {
    ASSERT_TRUE(StartLevel());
    Level()->commandBinder->RunCommand<LevelStartLog>();
    Level()->commandBinder->RunCommand<LevelSuccessLog>();
    Level()->commandBinder->RunCommand<TarnLevelFailLog>();
    Level()->commandBinder->RunCommand<TarnLevelFailLog>();
    Step();
    // The first 1001 is the boot's own section start; the second shows that LevelStartLog sends
    // even though that id was already reported.
    EXPECT_EQ(KitLevelIds("level_start"), (std::vector<int>{1001, 1001}));
    EXPECT_EQ(KitLevelIds("level_success"), std::vector<int>{1001});
    // The attempts are counted in the preferences, so the second failure reports 2.
    EXPECT_EQ(prefs->GetInt("tarn_analytics_level_attempt_0", 0), 2);
    const auto failed = Publisher("mission_failed");
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[1]["mission_id"], "1");
    EXPECT_EQ(failed[1]["attempt"], 2);
    EXPECT_EQ(failed[1]["mission_type"], "ProgressionLevel");
    EXPECT_EQ(failed[1]["mission_name"], "Battlefield_Farmland");
}

// The one-time test error of the publisher's pipeline.
using TarnAnalyticsLaunchTest = LevelHarness;

TEST_F(TarnAnalyticsLaunchTest, ASecondLevelLaunchOnTheSameDeviceSendsNoTestError) {
    const auto testErrors = [] {
        int count = 0;
        for (const json& line : AnalyticsLines()) {
            // Lines without a message read as "" and add nothing.
            count += line.value("message", "") == "ErrorEvent Test" ? 1 : 0;
        }
        return count;
    };
    ASSERT_TRUE(StartLevel());
    // Exactly one on the first launch, so the equal count after the restart means none was added.
    EXPECT_EQ(testErrors(), 1);
    ASSERT_TRUE(Restart());
    EXPECT_EQ(testErrors(), 1);
}

}  // namespace
}  // namespace sv::test
