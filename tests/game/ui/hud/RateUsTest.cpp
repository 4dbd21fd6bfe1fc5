/*
 * Checks when the rate-us prompt may open and what each way of leaving it does. ShouldShowLevel is
 * tested alone as a plain calculation; the fixture then runs the command and the screen on a
 * started level. CompleteChosenSection puts the player and level data on a spot that qualifies
 * before it runs the command, so whether the prompt opens there hangs on the stored kRateUsShown
 * flag. Outcomes are read from the screen, the time scale, the store, the last opened page and the
 * kit's event file.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/utils/GameLinks.h"
#include "game/data/utils/GamePause.h"
#include "game/ui/hud/RateUsScreensView.h"
#include "game/ui/hud/ShowRateUsScreenCommand.h"
#include "kit/Vantrell.h"
#include "kit/analytics/Analytics.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "kit/analytics/JsonlAnalyticsPlugin.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UIDriver.h"
#include "platform/sdk/IDevice.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/ui/ScreenTest.h"

namespace sv::test {
namespace {

TEST(ShouldShowLevelTest, TheRunningSumsAndThenEveryMultipleOfTheLastInterval) {
    // The running sums are 5, 8, 18, 33 and 83; after that the last interval repeats, giving 133
    // and 183. Level 9 lies between two sums and 134 one past a repeat, so both are refused.
    constexpr std::array<int, 5> intervals{5, 3, 10, 15, 50};
    const struct {
        int number;  // counted from 1
        bool shown;
    } levels[] = {{5, true},   {8, true},    {9, false},  {18, true}, {33, true},
                  {83, true},  {133, true},  {183, true}, {134, false}, {1, false}};
    for (const auto& level : levels) {
        SCOPED_TRACE(level.number);
        // The function takes the level counted from 0, hence the minus one. Section 0 of 2 is the
        // second-to-last, so only the level decides here.
        EXPECT_EQ(ShowRateUsScreenCommand::ShouldShowLevel(level.number - 1, intervals, 0, 2),
                  level.shown);
    }
    // Only after the second-to-last section: four sections ask after index 2, one never.
    EXPECT_TRUE(ShowRateUsScreenCommand::ShouldShowLevel(7, intervals, 2, 4));
    EXPECT_FALSE(ShowRateUsScreenCommand::ShouldShowLevel(7, intervals, 1, 4));
    EXPECT_FALSE(ShowRateUsScreenCommand::ShouldShowLevel(7, intervals, 3, 4));
    // Index 4 is level 5, which the intervals do choose; the section count alone refuses it, as a
    // single section has no second-to-last.
    EXPECT_FALSE(ShowRateUsScreenCommand::ShouldShowLevel(4, intervals, 0, 1));
    // A last interval of -1 matches every level past the sums, 0 none.
    constexpr std::array<int, 2> everyLevel{5, -1};
    constexpr std::array<int, 2> none{5, 0};
    EXPECT_TRUE(ShowRateUsScreenCommand::ShouldShowLevel(6, everyLevel, 0, 2));
    EXPECT_FALSE(ShowRateUsScreenCommand::ShouldShowLevel(6, none, 0, 2));
    // Level 5 is the first sum itself, so a last interval of 0 stops the repeats but not the sums.
    EXPECT_TRUE(ShowRateUsScreenCommand::ShouldShowLevel(4, none, 0, 2));
}

// A level with the services kit running, whose events land in its file.
class RateUsTest : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        ASSERT_TRUE(StartLevel(0));
        StartKit();
        log->Clear();
    }

    // Level 5 (a chosen one) after its second-to-last section.
    void CompleteChosenSection() {
        Get<IPlayerModel>()->SetCurrentLevelIndex(4);
        auto& config = *Get<ILevelConfigDataModel>();
        // The section count is read from the configuration of the level being played, so the
        // helper still finds the right section if the level data changes.
        const LevelVo& level = config.GetLevelCycled(Get<IPlayerModel>()->GetIndexDynamic());
        const auto sections = static_cast<std::int32_t>(
            config.GetLevelSetup(level.levelSetupName).sectionStartPositions.size());
        // A fatal assertion in a helper returns from the helper only: the command would not run,
        // but the calling test would carry on.
        ASSERT_GE(sections, 2);
        // Sections count from 0, so with four of them this gives 2, the third.
        Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo()->currentSectionIndex = sections - 2;
        Level()->commandBinder->RunCommand<ShowRateUsScreenCommand>();
        Step(2);
    }
    // The address the device stand-in opened last.
    static std::string LastOpenedPage() {
        const auto* device = dynamic_cast<const LocalDevice*>(&Sdk::device());
        // The fallback text equals no expected page, so a different device fails the comparison
        // instead of crashing.
        return device != nullptr ? device->lastOpenedUrl() : "<no local device>";
    }
    // A corner of the dark background, away from the panel.
    static void TapBackground() { UIDriver::Tap(Vector2(40.0f, 40.0f)); }
    RateUsScreensView* Prompt() const { return ScreenView<RateUsScreensView>(GameScreens::RateUs); }

    // The kit's "rate" events, as the endpoint wrote them.
    static std::vector<int> RateEvents() {
        std::vector<int> stars;
        std::ifstream file(JsonlAnalyticsPlugin::FilePath());
        for (std::string line; std::getline(file, line);) {
            // With exceptions turned off, a line that is not valid JSON parses to a discarded
            // value; is_object is false for it and the line is skipped.
            const auto event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("type", "") == "rate") {
                // A rate event without an amount is kept as -1, so it shows up in the comparison
                // rather than vanishing.
                stars.push_back(event.value("rate_amount", -1));
            }
        }
        return stars;
    }
};

TEST_F(RateUsTest, OnlyTheSecondToLastSectionOfAChosenLevelAsks) {
    Get<IPlayerModel>()->SetCurrentLevelIndex(5);  // level 6: not chosen
    Level()->commandBinder->RunCommand<ShowRateUsScreenCommand>();
    Step(2);
    EXPECT_EQ(Prompt(), nullptr);
    CompleteChosenSection();
    ASSERT_NE(Prompt(), nullptr);
    // Four stars are selected before any star has been tapped.
    EXPECT_EQ(Prompt()->rateAmount(), 4);
    ExpectGolden(GameScreens::RateUs);
}

TEST_F(RateUsTest, ItFreezesTheGameAfterTwoSecondsAndTheBackgroundWaitsThreeRealSeconds) {
    CompleteChosenSection();
    RateUsScreensView* prompt = Prompt();
    ASSERT_NE(prompt, nullptr);
    RunFor(1.9f);
    EXPECT_FALSE(prompt->isFrozen());
    RunFor(0.2f);
    EXPECT_TRUE(prompt->isFrozen());
    // The freeze works through the global time scale, so leaving the prompt has to put it back to
    // 1, as checked further down.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TapBackground();  // 2.1 s: too early
    Step(2);
    ASSERT_NE(Prompt(), nullptr);
    Step(60);  // past 3 s of real time while frozen
    TapBackground();
    Step(2);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_FALSE(GamePause::IsHeldBy(RateUsScreensView::kPauseHold));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Loaded with false as the default, so true can only come from the store. True under this key
    // means the prompt may still open; closing by the background leaves it that way.
    EXPECT_TRUE(store->Load(RateUsScreensMediator::kRateUsShown, false)) << "asked again later";
}

TEST_F(RateUsTest, ARatingIsReportedOpensTheStoreFromThreeStarsAndEndsThePrompt) {
    // Two stars go first because LastOpenedPage keeps the latest address: after the five-star pass
    // it would no longer be empty.
    for (const int stars : {2, 5}) {
        SCOPED_TRACE(stars);
        log->Clear();
        // The previous pass left the flag false, which would keep this pass from getting a prompt
        // at all.
        store->Save(RateUsScreensMediator::kRateUsShown, true);
        CompleteChosenSection();
        RateUsScreensView* prompt = Prompt();
        ASSERT_NE(prompt, nullptr);
        UIDriver::Tap(*prompt->starButtons[static_cast<std::size_t>(stars - 1)].button->gameObject());
        UIDriver::Tap(*prompt->rateButton->gameObject());
        Step(3);
        EXPECT_EQ(Prompt(), nullptr);
        // Here the default is true, so false proves that rating wrote the flag.
        EXPECT_FALSE(store->Load(RateUsScreensMediator::kRateUsShown, true));
        EXPECT_EQ(LastOpenedPage(), stars >= 3 ? GameLinks::Get().storePage : "");
        ASSERT_FALSE(RateEvents().empty());
        EXPECT_EQ(RateEvents().back(), stars);
        CompleteChosenSection();
        EXPECT_EQ(Prompt(), nullptr) << "never again once rated";
    }
    // The file is read from its start each time, so it holds both passes: one event per rating and
    // none from the refused prompts.
    EXPECT_EQ(RateEvents(), (std::vector<int>{2, 5}));
    // With an empty store page the five-star comparison would pass without any page being opened.
    EXPECT_FALSE(GameLinks::Get().storePage.empty());
}

TEST_F(RateUsTest, ClosingKeepsThePromptForTheNextChosenLevel) {
    CompleteChosenSection();
    ASSERT_NE(Prompt(), nullptr);
    UIDriver::Tap(*Prompt()->closeButton->gameObject());
    Step(2);
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    CompleteChosenSection();
    EXPECT_NE(Prompt(), nullptr);
}

}  // namespace
}  // namespace sv::test
