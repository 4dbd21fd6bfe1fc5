#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutopilotScript.h"

namespace sv {
namespace {

using Action = AutopilotStep::Action;
using Kind = AutopilotCondition::Kind;

TEST(AutopilotScriptTest, ReadsEveryKindOfStepSkippingCommentsAndBlankLines) {
    const auto steps = ParseAutopilotScript(
        "# the first tent\n"
        "\n"
        "walk DISPENSER until wallet DOG_TAG_GREY 10 limit 30\n"
        "  walk flag within 2   # the flag's zone\n"
        "walk army until after OnCombatDone\n"
        "walk tags until no-tags\n"
        "walk hint until level TENT 1\n"
        "wait 2.5\n"
        "wait until stack SOLIDER_STACK full limit 90\n"
        "wait until stack TANK_STACK 3\n"
        "wait until level TENT 1\n"
        "wait until section 1\n"
        "wait until idle\n"
        "focus-loss\n"
        "focus-loss quit\n"
        "state-out /tmp/state.json\n");
    ASSERT_EQ(steps.size(), 14u);

    EXPECT_EQ(steps[0].action, Action::Walk);
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_EQ(steps[0].text, "walk DISPENSER until wallet DOG_TAG_GREY 10 limit 30");
    EXPECT_EQ(steps[0].target.building, BuildingType::DISPENSER);
    EXPECT_EQ(steps[0].until.kind, Kind::Wallet);
    EXPECT_EQ(steps[0].until.currency, CurrencyType::DOG_TAG_GREY);
    EXPECT_EQ(steps[0].until.amount, 10);
    EXPECT_FLOAT_EQ(steps[0].limitSeconds, 30.0f);

    EXPECT_EQ(steps[1].target.kind, AutopilotTarget::Kind::Flag);
    EXPECT_EQ(steps[1].text, "walk flag within 2");
    EXPECT_FLOAT_EQ(steps[1].within, 2.0f);
    EXPECT_EQ(steps[1].until.kind, Kind::None);
    EXPECT_FLOAT_EQ(steps[1].limitSeconds, AutopilotStep::kDefaultLimitSeconds);
    EXPECT_EQ(steps[2].target.kind, AutopilotTarget::Kind::Army);
    EXPECT_EQ(steps[2].until.signal, "OnCombatDone");
    EXPECT_EQ(steps[3].until.kind, Kind::NoTags);
    EXPECT_EQ(steps[4].target.kind, AutopilotTarget::Kind::Hint);

    EXPECT_EQ(steps[5].action, Action::Wait);
    EXPECT_FLOAT_EQ(steps[5].seconds, 2.5f);
    EXPECT_EQ(steps[6].until.kind, Kind::StackFull);
    EXPECT_EQ(steps[6].until.building, BuildingType::SOLIDER_STACK);
    EXPECT_EQ(steps[7].until.kind, Kind::StackCount);
    EXPECT_EQ(steps[7].until.amount, 3);
    EXPECT_EQ(steps[8].until.kind, Kind::BuildingLevel);
    EXPECT_EQ(steps[9].until.kind, Kind::Section);
    EXPECT_EQ(steps[10].until.kind, Kind::Idle);

    EXPECT_EQ(steps[11].action, Action::FocusLoss);
    EXPECT_FALSE(steps[11].quit);
    EXPECT_TRUE(steps[12].quit);
    EXPECT_EQ(steps[13].action, Action::StateOut);
    EXPECT_EQ(steps[13].path, "/tmp/state.json");
}

TEST(AutopilotScriptTest, ABadLineIsNamedWithWhatIsWrong) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases{
        {"jump TENT", "line 1: 'jump' is no action (walk, wait, focus-loss, state-out)"},
        {"wait 1\nwalk CASTLE", "line 2: 'CASTLE' is no target (a building type, flag, army, tags or hint)"},
        {"walk", "line 1: expected a target"},
        {"walk TENT until level TENT one", "line 1: 'one' is not a whole number (building level)"},
        {"walk TENT until wallet GOLD 3", "line 1: 'GOLD' is not a currency type"},
        {"walk TENT until rich", "line 1: 'rich' is no condition"},
        {"walk TENT limit -4", "line 1: '-4' is not a number of seconds"},
        {"wait soon", "line 1: 'soon' is not a number of seconds"},
        {"wait until idle within 3", "line 1: unexpected 'within'"},
        {"focus-loss now", "line 1: unexpected 'now'"},
        {"state-out", "line 1: expected a file path"},
    };
    for (const Case& c : cases) {
        try {
            ParseAutopilotScript(c.script);
            ADD_FAILURE() << c.script << ": read without an error";
        } catch (const AutopilotScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.script;
        }
    }
}

// Signal names are the level's own: a misspelt one stops the script before its first frame.
TEST(AutopilotScriptTest, AWaitForASignalTheLevelDoesNotHaveFailsAtOnce) {
    const Autopilot pilot(ParseAutopilotScript("wait 1\nwalk army until after OnCombatDone\n"
                                               "wait until after OnCombatWon\n"),
                          nullptr);
    ASSERT_TRUE(pilot.failure().has_value());
    EXPECT_EQ(*pilot.failure(),
              "line 3 (wait until after OnCombatWon): the level raises no signal called OnCombatWon");
    EXPECT_TRUE(pilot.finished());
}

}  // namespace
}  // namespace sv
