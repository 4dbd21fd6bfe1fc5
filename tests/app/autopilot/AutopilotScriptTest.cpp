/*
 * Checks how autopilot scripts are read and how they are played. The parsing tests turn text or
 * files into a flat list of steps and compare fields, places and exact error messages. The playing
 * tests hand such a list to an Autopilot and call BeforeFrame ahead of Engine::Step, frame after
 * frame, until the script finishes or a frame budget runs out. Failures at parse time arrive as
 * exceptions, while failures of a parsed script are kept in the pilot and read through failure().
 * The background tests add a movable game clock and a save store, then compare state files written
 * by the script itself with the engine's time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/AutopilotScript.h"
#include "app/autopilot/GameTimeClock.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/store/MemorySaveStore.h"
#include "tests/platform/engine/ui/UITest.h"
#include "tests/support/TempFolder.h"

namespace sv {
namespace {

using Action = AutopilotStep::Action;
using Kind = AutopilotCondition::Kind;

// The sample mixes a comment line, a blank line, indentation and trailing comments with the steps,
// so that the indices, line numbers and texts checked below prove how each of these is dropped.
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
    // Nineteen script lines give seventeen steps, since the comment line and the blank one yield
    // nothing. The check must stop the test on a mismatch, because the lines below index the list
    // without a bounds check.
    ASSERT_EQ(steps.size(), 17u);
    // A zone target may name just a building, which leaves the zone type at NONE. With a second
    // word, as in step 16, both the building and the interactable type are kept.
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
    // The kept text has lost its indentation and its trailing comment. Failure messages quote this
    // text, so a change in the trimming changes them too.
    EXPECT_EQ(steps[1].text, "walk flag within 2");
    EXPECT_FLOAT_EQ(steps[1].within, 2.0f);
    // A walk without "until" carries the condition kind None, and without "limit" it takes the
    // default limit instead of having no limit.
    EXPECT_EQ(steps[1].until.kind, Kind::None);
    EXPECT_FLOAT_EQ(steps[1].limitSeconds, AutopilotStep::kDefaultLimitSeconds);
    EXPECT_EQ(steps[2].target.kind, AutopilotTarget::Kind::Army);
    EXPECT_EQ(steps[2].until.signal, "OnCombatDone");
    EXPECT_EQ(steps[3].until.kind, Kind::NoTags);
    EXPECT_EQ(steps[4].target.kind, AutopilotTarget::Kind::Hint);

    EXPECT_EQ(steps[5].action, Action::Wait);
    EXPECT_FLOAT_EQ(steps[5].seconds, 2.5f);
    // The same "wait until stack" form splits on its last word: "full" gives StackFull, a whole
    // number gives StackCount with that amount.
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

TEST(AutopilotScriptTest, ReadsTheLobbyStepsTheClockMovesAndTheFocusComingBack) {
    const auto steps = ParseAutopilotScript(
        "focus-loss\n"
        "clock +90\n"
        "clock +45s\n"
        "clock +1.5m\n"
        "clock +3h   # a chest's wait\n"
        "clock +2d\n"
        "clock +0s\n"
        "focus-gain\n"
        "tap-notification 1\n");
    ASSERT_EQ(steps.size(), 9u);
    EXPECT_EQ(steps[0].action, Action::FocusLoss);
    EXPECT_FALSE(steps[0].quit);
    // Expected moves in milliseconds, in script order. A bare number means seconds, so +90 is 90 *
    // 1000 = 90,000; +1.5m is 1.5 * 60,000, the same 90,000; +3h is 3 * 3,600,000 and +2d is 2 *
    // 86,400,000. A move of zero is accepted.
    const std::int64_t moves[] = {90'000, 45'000, 90'000, 10'800'000, 172'800'000, 0};
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        // The focus-loss step holds index 0, so move i belongs to step i + 1. Streaming the step's
        // text tells which move failed.
        EXPECT_EQ(steps[i + 1].action, Action::Clock) << steps[i + 1].text;
        EXPECT_EQ(steps[i + 1].clockMilliseconds, moves[i]) << steps[i + 1].text;
    }
    EXPECT_EQ(steps[4].text, "clock +3h");
    EXPECT_EQ(steps[7].action, Action::FocusGain);
    EXPECT_EQ(steps[8].action, Action::TapNotification);
    // The intent stays text and is not turned into a number.
    EXPECT_EQ(steps[8].intent, "1");
}

TEST(AutopilotScriptTest, ABadLineIsNamedWithWhatIsWrong) {
    struct Case {
        std::string script;
        std::string message;
    };
    const std::vector<Case> cases{
        {"jump TENT", "line 1: 'jump' is no action (walk, wait, tap, screenshot, campaign, focus-loss, focus-gain, clock, tap-notification, state-out)"},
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
        {"tap-notification", "line 1: expected a notification's intent"},
        {"tap-notification 1 3", "line 1: unexpected '3'"},
        {"state-out", "line 1: expected a file path"},
        {"focus-gain now", "line 1: unexpected 'now'"},
        {"wait 1\nclock", "line 2: expected a clock move (+N with s, m, h or d)"},
        {"clock 3h", "line 1: '3h' is not a clock move (+N with s, m, h or d)"},
        {"clock +", "line 1: '+' is not a clock move (+N with s, m, h or d)"},
        {"clock +h", "line 1: '+h' is not a clock move (+N with s, m, h or d)"},
        {"clock -1h", "line 1: '-1h' is not a clock move (+N with s, m, h or d)"},
        {"clock +2w", "line 1: '+2w' is not a clock move (+N with s, m, h or d)"},
        {"clock +1x5m", "line 1: '+1x5m' is not a clock move (+N with s, m, h or d)"},
        {"clock +99999d", "line 1: '+99999d' is not a clock move (+N with s, m, h or d)"},
        {"clock +3h later", "line 1: unexpected 'later'"},
        {"wait 1\ninclude Level1.autopilot", "line 2: a script given as text includes nothing"},
    };
    // A case that parses without an error is recorded with ADD_FAILURE, which does not leave the
    // loop, so one run reports all the wrong cases. An exception of another type is not caught
    // here and fails the test.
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
    // A failure also counts as finished, which lets a loop that tests just finished() stop on
    // either outcome.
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
    // Screen conditions keep their key in the same field that holds the signal name of an "until
    // after", so the kind must be read before the field is used.
    EXPECT_EQ(steps[0].until.signal, "Game/ChargeButton");
    EXPECT_EQ(steps[1].action, Action::Tap);
    // The path field serves two uses: an object path in the scene for a tap, a file path for a
    // screenshot or a state-out.
    EXPECT_EQ(steps[1].path, "UIRoot/ScreenManager/Layer1/ChargeButton/Button");
    EXPECT_FLOAT_EQ(steps[1].limitSeconds, AutopilotStep::kDefaultLimitSeconds);
    EXPECT_FLOAT_EQ(steps[2].limitSeconds, 5.0f);
    EXPECT_EQ(steps[3].action, Action::Wait);
    EXPECT_EQ(steps[3].until.kind, Kind::ScreenClosed);
    EXPECT_EQ(steps[3].until.signal, "Game/LevelCompleted");
    EXPECT_EQ(steps[4].action, Action::Screenshot);
    EXPECT_EQ(steps[4].path, "/tmp/fight.png");
}

// A script made of others: each include line stands for the steps of its file, named from the
// including script's folder, and every step keeps the file and line it was written on.
TEST(AutopilotScriptTest, AnIncludedScriptsStepsStandInPlaceOfItsLine) {
    const test::TempFolder home;
    home.Write("levels/Level1.autopilot", "# the second level\nwait 1\ninclude parts/Fight.autopilot\n");
    home.Write("levels/parts/Fight.autopilot", "\nwalk army until after OnCombatDone\n");
    // The include line is indented and has a trailing comment, so it goes through the same
    // trimming as a step.
    home.Write("Campaign.autopilot", "wait 2\n  include levels/Level1.autopilot   # level 2\ncampaign\n");
    const std::string levels = (home.path() / "levels").string();

    const auto steps = LoadAutopilotScript(home.path() / "Campaign.autopilot");
    // Includes are expanded depth first: the campaign's own wait, then Level1's wait, then the
    // step of the nested Fight script, then the campaign step. Include lines leave no step of
    // their own.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_FLOAT_EQ(steps[0].seconds, 2.0f);
    // A step of the script that was loaded directly is placed by line alone. Steps from included
    // files carry their full path as well.
    EXPECT_EQ(StepPlace(steps[0]), "line 1");
    EXPECT_FLOAT_EQ(steps[1].seconds, 1.0f);
    EXPECT_EQ(StepPlace(steps[1]), levels + "/Level1.autopilot line 2");
    EXPECT_EQ(steps[2].until.signal, "OnCombatDone");
    // Fight was found in levels/parts, so the nested include was resolved from Level1's folder and
    // not from the folder of the campaign script.
    EXPECT_EQ(StepPlace(steps[2]), levels + "/parts/Fight.autopilot line 2");
    EXPECT_EQ(steps[3].action, Action::Campaign);
    EXPECT_EQ(StepPlace(steps[3]), "line 3");

    // A script given as text names its includes from the folder it is given.
    const auto fromText = ParseAutopilotScript("include Level1.autopilot\n", home.path() / "levels");
    // The two steps are Level1's wait and the walk from Fight, so a nested include is followed
    // from text just as it is from a file.
    ASSERT_EQ(fromText.size(), 2u);
    EXPECT_EQ(StepPlace(fromText[1]), levels + "/parts/Fight.autopilot line 2");

    // A failing step of an included script names where it was written.
    home.Write("Late.autopilot", "wait until after OnCombatWon\n");
    // The signal check runs after includes are expanded, so a bad name inside an included file
    // also fails at construction.
    const Autopilot late(ParseAutopilotScript("wait 1\ninclude Late.autopilot\n", home.path()), nullptr);
    ASSERT_TRUE(late.failure().has_value());
    EXPECT_EQ(*late.failure(), home.str() + "/Late.autopilot line 1 (wait until after OnCombatWon): "
                                            "the level raises no signal called OnCombatWon");
}

TEST(AutopilotScriptTest, AnIncludeThatCannotBeReadIsNamedByFileAndLine) {
    const test::TempFolder home;
    const std::string dir = home.str();
    home.Write("Bad.autopilot", "wait 1\nwait soon\n");
    home.Write("Loop.autopilot", "wait 1\ninclude Again.autopilot\n");
    home.Write("Again.autopilot", "include Loop.autopilot\n");
    // The "./" makes the spelling differ from the name under which the file was opened. The
    // expected message shows the path without it, so paths are normalised before they are
    // compared.
    home.Write("Self.autopilot", "include ./Self.autopilot\n");
    struct Case {
        std::string script;
        std::string message;
    };
    // A file that cannot be read is blamed on the including line, while an error inside a readable
    // file names that file and its own line, without the chain of includes that led there. The
    // case with "twice" uses the broken Bad script and still reports the extra word, so the
    // include line is checked before the file's contents are.
    const std::vector<Case> cases{
        {"wait 1\ninclude Missing.autopilot",
         "line 2: cannot read the autopilot script " + dir + "/Missing.autopilot"},
        {"include", "line 1: expected a script file"},
        {"include Bad.autopilot twice", "line 1: unexpected 'twice'"},
        {"include Bad.autopilot",
         dir + "/Bad.autopilot: line 2: 'soon' is not a number of seconds"},
        {"include Loop.autopilot", dir + "/Again.autopilot: line 1: " + dir + "/Loop.autopilot includes itself"},
        {"include Self.autopilot", dir + "/Self.autopilot: line 1: " + dir + "/Self.autopilot includes itself"},
    };
    for (const Case& c : cases) {
        try {
            ParseAutopilotScript(c.script, home.path());
            ADD_FAILURE() << c.script << ": read without an error";
        } catch (const AutopilotScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.script;
        }
    }
    // A script file's own errors name it.
    try {
        // The same broken file gives the same message whether it is loaded directly or included.
        // This differs from StepPlace, which leaves the file out for a directly loaded script.
        LoadAutopilotScript(home.path() / "Bad.autopilot");
        ADD_FAILURE() << "Bad.autopilot read without an error";
    } catch (const AutopilotScriptError& e) {
        EXPECT_EQ(std::string(e.what()), dir + "/Bad.autopilot: line 2: 'soon' is not a number of seconds");
    }
}

// A tap is a finger's: it reaches a button only where the button is on screen and on top.
class AutopilotTapTest : public UITest {
protected:
    // Adds a 200 by 100 button under the root whose clicks raise the caller's counter. The
    // listener keeps the bare pointer, so the counter must live for as long as the button can be
    // clicked.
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
        // The test comes before BeforeFrame, so the frame in which the script finishes is still
        // stepped. A script that never finishes within the budget is returned unfinished, and
        // callers must check for that.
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
    // The streamed text is evaluated just when the check fails, so the empty optional is not
    // dereferenced on success.
    EXPECT_FALSE(pilot->failure().has_value()) << *pilot->failure();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AutopilotTapTest, ATapWaitsForItsButtonAndFailsNamingWhyWhenTheLimitRunsOut) {
    int clicks = 0;
    int coverClicks = 0;
    MakeButton("Hidden", {0, 300}, &clicks)->gameObject()->SetActive(false);
    MakeButton("Under", {0, -300}, &clicks);
    // Cover has the same place and size as Under and is made after it, so it lies on top. It gets
    // its own counter so that a tap landing on it by mistake would be seen.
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
        // 200 frames at 60 a second are about 3.3 s, well past the 1 s limit, so the step's limit
        // ends the run and not the frame budget.
        const auto pilot = Run(c.script, 200);
        ASSERT_TRUE(pilot->failure().has_value()) << c.script;
        EXPECT_EQ(*pilot->failure(), c.failure);
    }
    EXPECT_EQ(clicks + coverClicks, 0) << "no finger came down";

    // A button that shows up within the limit is tapped then.
    Autopilot late(ParseAutopilotScript("tap UIRoot/Late limit 1\n"), nullptr);
    // No frame is stepped between the two calls. The first finds no button and leaves the step
    // waiting, the second finds it, and the click is counted inside BeforeFrame itself.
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

// Hears what a phone tells the game when it is put away and taken out again.
class LifecycleEar : public Behaviour {
public:
    // Calls are kept in the order they arrive, since the tests compare the whole sequence and not
    // just its members.
    std::vector<std::string> heard;
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "focus lost"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

// Gives each test its own folder, save store, clock and listener. The store and clock are shared
// pointers because the pilot is handed them while the test goes on reading the clock.
class AutopilotBackgroundTest : public UITest {
protected:
    // Milliseconds, the unit in which the tests add elapsed time to it.
    static constexpr std::int64_t kStart = 1'798'000'000'000;

    void SetUp() override {
        UITest::SetUp();
        // The listener has to exist before a script starts, or it would miss the first focus
        // change. The pointer kept here does not own it.
        ear = GameObject::Create("Ear")->AddComponent<LifecycleEar>();
        clock = std::make_shared<GameTimeClock>(kStart);
    }
    // Runs the script as the game's loop does: the autopilot, then a frame, until it stops.
    std::unique_ptr<Autopilot> Run(const std::string& script, int frames = 600) {
        auto pilot = std::make_unique<Autopilot>(ParseAutopilotScript(script), store);
        // The clock must be handed over before the first BeforeFrame, since a clock step without
        // one fails the script.
        pilot->MoveClock(clock);
        for (int i = 0; i < frames; ++i) {
            pilot->BeforeFrame();
            // Breaking out before Engine::Step means no frame follows the script's last step, so a
            // state written by that step still matches the engine and the clock once Run returns.
            if (pilot->finished()) {
                break;
            }
            Engine::Step(1.0f / 60.0f);
        }
        return pilot;
    }
    nlohmann::json State(const std::string& name) const {
        std::ifstream in(folder.path() / name);
        // Parsing with exceptions turned off makes a missing or broken file a discarded value
        // instead of a throw. Callers should check for a key before they index it.
        return nlohmann::json::parse(in, nullptr, false);
    }

    test::TempFolder folder;
    std::shared_ptr<MemorySaveStore> store = std::make_shared<MemorySaveStore>();
    std::shared_ptr<GameTimeClock> clock;
    LifecycleEar* ear = nullptr;
};

// Away from the game, hours pass on its clock and not one frame runs; the state written
// meanwhile says where the clock stands.
TEST_F(AutopilotBackgroundTest, AFocusLossPausesTheGameUntilTheFocusComesBackWhileTheClockMovesOn) {
    const std::string away = (folder.path() / "away.json").string();
    const std::string back = (folder.path() / "back.json").string();
    const auto pilot = Run("wait 1\nfocus-loss\nclock +3h\nclock +30m\nstate-out " + away +
                           "\nfocus-gain\nwait 0.5\nstate-out " + back + "\n");
    ASSERT_FALSE(pilot->failure().has_value()) << *pilot->failure();
    EXPECT_FALSE(pilot->inBackground());
    // Coming back mirrors leaving: the focus goes before the pause, and the resume comes before
    // the focus. The exact comparison also proves that nothing was sent twice.
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"focus lost", "paused", "resumed", "focus"}));

    const nlohmann::json awayState = State("away.json");
    const nlohmann::json backState = State("back.json");
    // Indexing a const json object with a key it lacks is undefined behaviour in this library, so
    // this check has to stop the test first.
    ASSERT_TRUE(awayState.contains("clock")) << awayState;
    const std::int64_t framesAway = awayState["frames"].get<std::int64_t>();
    // One second of frames, then three and a half hours with none.
    EXPECT_EQ(framesAway, 60);
    // The two clock steps add 3 h and 30 min, 10,800,000 + 1,800,000 = 12,600,000 ms, on top of
    // the one second played before leaving. The 20 ms of slack is slightly more than one frame of
    // about 16.7 ms.
    EXPECT_NEAR(awayState["clock"].get<double>(), kStart + 1'000 + 12'600'000, 20);
    // Half a second at 60 frames a second is 30 frames, counted from the state written while away.
    EXPECT_EQ(backState["frames"].get<std::int64_t>() - framesAway, 30);
    EXPECT_NEAR(backState["clock"].get<double>(), kStart + 1'500 + 12'600'000, 20);
    // Exact equality holds because the state-out is the script's last step and Run steps no frame
    // after it.
    EXPECT_EQ(clock->UtcNowMilliseconds(), backState["clock"].get<std::int64_t>());
}

// A wait while away is real time in a pocket: the clock since launch and the wall clock move on
// by it, the game's own clock and the frame count do not.
TEST_F(AutopilotBackgroundTest, AWaitInTheBackgroundLetsRealTimePassWithoutAFrame) {
    const std::string away = (folder.path() / "away.json").string();
    // Run's default budget of 600 frames is 10 s of play, less than the 31 s waited, so the script
    // could not reach its end if the wait were counted in frames.
    const auto pilot = Run("wait 1\nfocus-loss\nwait 31\nstate-out " + away + "\nfocus-gain\n");
    ASSERT_FALSE(pilot->failure().has_value()) << *pilot->failure();
    EXPECT_EQ(ear->heard, (std::vector<std::string>{"focus lost", "paused", "resumed", "focus"}));
    const nlohmann::json awayState = State("away.json");
    EXPECT_EQ(awayState["frames"].get<std::int64_t>(), 60);
    // One second played plus 31 s away makes 32,000 ms. The unscaled time below moves by the same
    // sum, while the scaled time stays at the one second that was played.
    EXPECT_NEAR(awayState["clock"].get<double>(), kStart + 32'000, 20);
    EXPECT_NEAR(Time::unscaledTime(), 32.0f, 0.05f);
    EXPECT_NEAR(Time::time(), 1.0f, 0.05f);
}

TEST_F(AutopilotBackgroundTest, StepsThatNeedTheGameInFrontOrAClockFailNamingWhy) {
    struct Case {
        std::string script;
        bool withClock;
        std::string failure;
    };
    // Each case pairs a script with whether it gets a clock. The focus-gain case follows two cases
    // that went to the background and still reports no focus-loss before it, so being away is the
    // state of one pilot and does not carry over to the next.
    const std::vector<Case> cases{
        {"focus-loss\nwait until idle", true,
         "line 2 (wait until idle): the game is in the background (focus-loss) and runs no frame before a focus-gain"},
        {"focus-loss\ntap UIRoot/Play", true,
         "line 2 (tap UIRoot/Play): the game is in the background (focus-loss) and runs no frame before a focus-gain"},
        {"focus-gain", true, "line 1 (focus-gain): the game is not in the background (no focus-loss before)"},
        {"clock +1h", false, "line 1 (clock +1h): this run has no game clock to move"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The engine's frame count is shared by all the cases, so it is read anew for each and
        // compared with itself, not with zero.
        const std::int64_t frameBefore = Time::frameCount();
        auto pilot = std::make_unique<Autopilot>(ParseAutopilotScript(c.script), store);
        if (c.withClock) {
            pilot->MoveClock(clock);
        }
        // One call is enough even for the two-line scripts: the focus-loss completes and the step
        // after it fails within the same BeforeFrame. The frame count checked below shows that the
        // call ran no frame of its own.
        pilot->BeforeFrame();
        ASSERT_TRUE(pilot->failure().has_value());
        EXPECT_EQ(*pilot->failure(), c.failure);
        EXPECT_EQ(Time::frameCount(), frameBefore);
    }
}

}  // namespace
}  // namespace sv
