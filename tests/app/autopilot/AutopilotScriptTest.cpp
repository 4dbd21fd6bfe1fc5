#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutopilotScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "tests/platform/engine/ui/UITest.h"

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
        "state-out /tmp/state.json\n"
        "walk enemy until closed Game/PlaneBomb\n"
        "walk zone CHARGE_AREA until screen Game/ChargeButton\n"
        "walk zone STORAGE_BOX STORAGE_AREA_WITHDRAW until wallet DOG_TAG_GREY 90\n");
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(steps[15].target.zone, InteractableType::NONE);
    EXPECT_EQ(steps[16].target.building, BuildingType::STORAGE_BOX);
    EXPECT_EQ(steps[16].target.zone, InteractableType::STORAGE_AREA_WITHDRAW);
    EXPECT_EQ(steps[16].until.kind, Kind::Wallet);
    EXPECT_EQ(steps[15].target.kind, AutopilotTarget::Kind::Zone);
    EXPECT_EQ(steps[15].target.building, BuildingType::CHARGE_AREA);
    EXPECT_EQ(steps[14].target.kind, AutopilotTarget::Kind::Enemy);
    EXPECT_EQ(steps[14].until.kind, Kind::ScreenClosed);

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
        {"jump TENT", "line 1: 'jump' is no action (walk, wait, tap, screenshot, campaign, focus-loss, state-out)"},
        {"wait 1\n\ntap", "line 3: expected an object path"},
        {"tap UIRoot/Play soon", "line 1: unexpected 'soon'"},
        {"tap UIRoot/Play limit", "line 1: expected seconds"},
        {"screenshot", "line 1: expected a file path"},
        {"wait until screen", "line 1: expected a screen key"},
        {"walk CHARGE_AREA until closed", "line 1: expected a screen key"},
        {"wait 1\nwalk CASTLE", "line 2: 'CASTLE' is no target (a building type, zone and a building type, flag, army, tags, enemy or hint)"},
        {"walk zone CASTLE", "line 1: 'CASTLE' is not a building type"},
        {"walk zone", "line 1: expected a building type"},
        {"walk", "line 1: expected a target"},
        {"walk TENT until level TENT one", "line 1: 'one' is not a whole number (building level)"},
        {"walk TENT until wallet GOLD 3", "line 1: 'GOLD' is not a currency type"},
        {"walk TENT until rich", "line 1: 'rich' is no condition"},
        {"walk TENT limit -4", "line 1: '-4' is not a number of seconds"},
        {"wait soon", "line 1: 'soon' is not a number of seconds"},
        {"wait inf", "line 1: 'inf' is not a number of seconds"},
        {"tap UIRoot/Play limit INFINITY", "line 1: 'INFINITY' is not a number of seconds"},
        {"walk TENT within inf", "line 1: 'inf' is not a number of metres"},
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

TEST(AutopilotScriptTest, ReadsTheStepsAFingerAndTheScreensTake) {
    const auto steps = ParseAutopilotScript(
        "walk CHARGE_AREA until screen Game/ChargeButton limit 30\n"
        "tap UIRoot/ScreenManager/Layer1/ChargeButton/Button\n"
        "tap UIRoot/Lobby/Play limit 5\n"
        "wait until closed Game/LevelCompleted limit 20\n"
        "screenshot /tmp/fight.png\n"
        "campaign\n");
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[5].action, Action::Campaign);
    EXPECT_EQ(steps[0].until.kind, Kind::ScreenOpen);
    EXPECT_EQ(steps[0].until.signal, "Game/ChargeButton");
    EXPECT_EQ(steps[1].action, Action::Tap);
    EXPECT_EQ(steps[1].path, "UIRoot/ScreenManager/Layer1/ChargeButton/Button");
    EXPECT_FLOAT_EQ(steps[1].limitSeconds, AutopilotStep::kDefaultLimitSeconds);
    EXPECT_FLOAT_EQ(steps[2].limitSeconds, 5.0f);
    EXPECT_EQ(steps[3].action, Action::Wait);
    EXPECT_EQ(steps[3].until.kind, Kind::ScreenClosed);
    EXPECT_EQ(steps[3].until.signal, "Game/LevelCompleted");
    EXPECT_EQ(steps[4].action, Action::Screenshot);
    EXPECT_EQ(steps[4].path, "/tmp/fight.png");
}

// A tap is a finger's: it reaches a button only where the button is on screen and on top.
class AutopilotTapTest : public UITest {
protected:
    Button* MakeButton(const std::string& name, const Vector2& at, int* clicks) {
        RectTransform* rect = MakeRect(name, root, {200, 100}, at);
        rect->gameObject()->AddComponent<Image>();
        auto* button = rect->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }
    // Runs the script a frame at a time, for at most `frames` frames.
    static std::unique_ptr<Autopilot> Run(const std::string& script, int frames) {
        auto pilot = std::make_unique<Autopilot>(ParseAutopilotScript(script), nullptr);
        for (int i = 0; i < frames && !pilot->finished(); ++i) {
            pilot->BeforeFrame();
            Engine::Step(1.0f / 60.0f);
        }
        return pilot;
    }
};

TEST_F(AutopilotTapTest, ATapPressesTheButtonOnceWhenItCanBeReached) {
    int clicks = 0;
    MakeButton("Play", {0, 0}, &clicks);
    const auto pilot = Run("tap UIRoot/Play limit 1\n", 10);
    EXPECT_TRUE(pilot->finished());
    EXPECT_FALSE(pilot->failure().has_value()) << *pilot->failure();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutopilotTapTest, ATapWaitsForItsButtonAndFailsNamingWhyWhenTheLimitRunsOut) {
    int clicks = 0;
    int coverClicks = 0;
    MakeButton("Hidden", {0, 300}, &clicks)->gameObject()->SetActive(false);
    MakeButton("Under", {0, -300}, &clicks);
    MakeButton("Cover", {0, -300}, &coverClicks);
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"tap UIRoot/Nothing limit 1", "line 1 (tap UIRoot/Nothing limit 1): UIRoot/Nothing is missing after 1 s"},
        {"tap UIRoot/Hidden limit 1", "line 1 (tap UIRoot/Hidden limit 1): UIRoot/Hidden is inactive after 1 s"},
        {"tap UIRoot/Under limit 1", "line 1 (tap UIRoot/Under limit 1): UIRoot/Under is covered by Cover after 1 s"},
    };
    for (const Case& c : cases) {
        const auto pilot = Run(c.script, 200);
        ASSERT_TRUE(pilot->failure().has_value()) << c.script;
        EXPECT_EQ(*pilot->failure(), c.failure);
    }
    EXPECT_EQ(clicks + coverClicks, 0) << "no finger came down";

    // A button that shows up within the limit is tapped then.
    Autopilot late(ParseAutopilotScript("tap UIRoot/Late limit 1\n"), nullptr);
    late.BeforeFrame();
    MakeButton("Late", {300, 0}, &clicks);
    late.BeforeFrame();
    EXPECT_TRUE(late.finished());
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutopilotTapTest, AScreenshotWithoutAWindowFails) {
    const auto pilot = Run("screenshot shot.png\n", 2);
    ASSERT_TRUE(pilot->failure().has_value());
    EXPECT_EQ(*pilot->failure(), "line 1 (screenshot shot.png): a headless run has no frame to capture");
}

}  // namespace
}  // namespace sv
