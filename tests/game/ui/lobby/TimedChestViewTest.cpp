/*
 * Checks the chest window and the chest notification prompt as a player meets them: labels, timer,
 * buttons and what each tap sends. The window is opened either with hand-made data, when only its
 * look matters, or from a stored slot through the chest service, when a countdown, a cut or an
 * opening must change real state. Since timers and clips need frames to move on, tests advance the
 * clock or run frames before reading the texts again. A window is cleared, and two frames run,
 * before the same key is opened again within a test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/ui/lobby/TimedChestNotificationWindow.h"
#include "game/ui/lobby/TimedChestViewWindow.h"
#include "platform/engine/animation/Animation.h"
#include "tests/game/ui/lobby/TimedChestScreenTest.h"

namespace sv::test {
namespace {

constexpr std::string_view kView = LobbyScreens::ChestView;

class TimedChestViewTest : public TimedChestScreenTest {
protected:
    TimedChestViewWindow* OpenView(const TimedChestViewWindowData& data) {
        Open(kView, data);
        return ScreenView<TimedChestViewWindow>(kView);
    }
    // Takes its data from the service, so PutChest must have filled the slot first.
    TimedChestViewWindow* OpenSlot(int slot) { return OpenView(chests().GetChestViewWindow(slot)); }
    // Builds a running unlock without touching the storage. Only the time left and the ad cut
    // vary; the full unlock stays at 180 minutes, so a timer that showed the total instead of the
    // rest would stand out.
    TimedChestViewWindowData Locked(int minutesLeft, int adReduction) const {
        TimedChestViewWindowData data;
        data.Chest = TimedChestType::Common;
        data.State = TimedChestViewWindowData::BoxState::Opening;
        data.UnlockTime =
            TimeExtensions::FromUnixTimestamp(clock->LocalNowSeconds() + minutesLeft * 60);
        data.MinutesUnlock = 180;
        data.AdReduction = adReduction;
        data.ChestTitle = "Common Chest";
        return data;
    }
};

// A cut that covers the time left opens at once: 30 off 20 reads OPEN NOW, while 30 off 45 reads
// -30m. From an hour up the label splits into hours and minutes and drops a zero remainder, so 90
// gives 1 hours 30m and 1440 gives 24 hours. A cut of 0 hides the label but keeps the button.
TEST_F(TimedChestViewTest, TheAdButtonNamesTheCutOrOpensNow) {
    const struct {
        int adReduction;
        int minutesLeft;
        const char* label;  // null: no label
    } cases[] = {
        {30, 20, "OPEN NOW"},      {30, 45, "-30m"},          {60, 100, "-1 hours"},
        {90, 120, "-1 hours 30m"}, {1440, 2000, "-24 hours"}, {0, 45, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.adReduction << " off, " << c.minutesLeft << " left");
        ASSERT_NE(OpenView(Locked(c.minutesLeft, c.adReduction)), nullptr);
        EXPECT_TRUE(Shown(kView, "Panel/AdButton"));
        EXPECT_FALSE(Shown(kView, "Panel/OpenButton"));
        if (c.label != nullptr) {
            EXPECT_TRUE(Shown(kView, "Panel/AdButton/Label"));
            EXPECT_EQ(TextOf(kView, "Panel/AdButton/Label"), c.label);
        } else {
            EXPECT_FALSE(Shown(kView, "Panel/AdButton/Label"));
        }
        ScreenSignalsExt::Clear(screens(), kView);
        Frames(2);
    }
}

TEST_F(TimedChestViewTest, TheWindowShowsTheChestItsTimerAndTheCouponLook) {
    // With coupons in hand the ad button offers to skip the ad instead of watching it.
    iap().SetVideoCouponCount(2);
    OpenView(Locked(90, 30));
    EXPECT_EQ(TextOf(kView, "Panel/Title"), "Common Chest");
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "01:30:00");
    EXPECT_EQ(Child(kView, "Panel/Icon")->GetComponent<Image>()->spriteName(),
              "Chest Common Closed");
    EXPECT_TRUE(Shown(kView, "Panel/AdButton/SkipIt"));
    EXPECT_FALSE(Shown(kView, "Panel/AdButton/WatchAd"));
    EXPECT_FALSE(Shown(kView, "Panel/TimeReduce"));
    ScreenSignalsExt::Clear(screens(), kView);
    Frames(2);

    iap().SetVideoCouponCount(0);
    TimedChestViewWindowData free = Locked(0, 30);
    free.Chest = TimedChestType::Epic;
    // In state None nothing is counting down, so the timer shows the whole unlock length, 1440
    // minutes as 24:00:00, and neither button is offered.
    free.State = TimedChestViewWindowData::BoxState::None;
    free.UnlockTime = TimeExtensions::MinValue;
    free.MinutesUnlock = 1440;
    OpenView(free);
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "24:00:00");
    EXPECT_FALSE(Shown(kView, "Panel/AdButton"));
    EXPECT_FALSE(Shown(kView, "Panel/OpenButton"));
}

TEST_F(TimedChestViewTest, TheCountdownRunsOutIntoAnOpenButton) {
    PutChest(0, TimedChestType::Rare, 2);
    OpenSlot(0);
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "00:00:02");
    // The clock jumps one second past the unlock time, then 66 frames run so that the open window
    // can notice it.
    clock->AdvanceSeconds(3.0);
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "Chest Complete!");
    EXPECT_FALSE(Shown(kView, "Panel/AdButton"));
    EXPECT_TRUE(Shown(kView, "Panel/OpenButton"));
}

TEST_F(TimedChestViewTest, ACutPlaysItsAnimationAndWritesTheNewTimeAfterItsDelay) {
    PutChest(0, TimedChestType::Common, 3 * 3600);
    OpenSlot(0);
    // The spy must listen before the tap. The tap only asks for the ad, passing the slot index 0;
    // the cut itself is made by the test below.
    SignalSpy<std::int32_t> asked(Shared<GlobalSignals>()->RewardedReduceChestCost);
    Tap(kView, "Panel/AdButton");
    ASSERT_EQ(asked.count(), 1u);
    EXPECT_EQ(std::get<0>(asked.calls[0]), 0);

    // What the rewarded ad does once it was watched.
    ASSERT_FALSE(chests().ReduceAdCost(0));
    EXPECT_TRUE(Shown(kView, "Panel/TimeReduce"));
    EXPECT_EQ(TextOf(kView, "Panel/TimeReduce"), "-30m");
    EXPECT_TRUE(Child(kView, "Panel")->GetComponent<Animation>()->IsPlaying("TimeReduce"));
    // The label and clip start at once but the timer waits: after 24 frames it still shows the old
    // time, and 6 frames later, at half a second, it shows 3 hours less 30 minutes. Changing the
    // delay means changing both waits.
    RunSeconds(0.40f);
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "03:00:00");
    RunSeconds(0.10f);
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "02:30:00");
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown(kView, "Panel/TimeReduce")) << "the label goes with its clip";
}

TEST_F(TimedChestViewTest, ClosingRemovesOnlyItsOwnCutListener) {
    GlobalSignals& global = *Shared<GlobalSignals>();
    int heard = 0;
    const ListenerToken other = global.ReduceAdCostResult.AddListener(
        Signal<std::int64_t>::Listener([&heard](const std::int64_t&) { ++heard; }));
    // Counted with the test's own listener already in, so returning to this number after the close
    // shows that the window took away its own listener and no other.
    const std::size_t before = global.ReduceAdCostResult.ListenerCount();
    PutChest(0, TimedChestType::Common, 3 * 3600);
    OpenSlot(0);
    EXPECT_EQ(global.ReduceAdCostResult.ListenerCount(), before + 1);
    ScreenSignalsExt::Clear(screens(), kView);
    Frames(2);
    EXPECT_EQ(global.ReduceAdCostResult.ListenerCount(), before);
    global.ReduceAdCostResult.Dispatch(std::int64_t{1});
    EXPECT_EQ(heard, 1);
    // The listener refers to the local counter, so it has to go before the test returns.
    global.ReduceAdCostResult.RemoveListener(other);
}

TEST_F(TimedChestViewTest, TheCloseButtonsHideTheWindowAndTheOpenButtonOpensTheChest) {
    // Ten seconds in the past makes the chest ready as soon as the window opens.
    PutChest(0, TimedChestType::Epic, -10);
    OpenSlot(0);
    Tap(kView, "Panel/CloseButton");
    // Read with no frame in between: the tap itself hides the object, which stays in its layer
    // until cleared.
    EXPECT_FALSE(ScreenObject(kView)->activeSelf());
    EXPECT_NE(ScreenObject(kView), nullptr) << "hidden, not closed";
    ScreenSignalsExt::Clear(screens(), kView);
    Frames(2);

    OpenSlot(0);
    EXPECT_EQ(TextOf(kView, "Panel/Timer"), "Chest Complete!");
    // Made after the window is open, so the window's own request is not counted and the tap must
    // account for the single entry.
    ChestOpens opens(screens());
    Tap(kView, "Panel/OpenButton");
    ASSERT_EQ(opens.size(), 1u);
    const auto& opening = opens[0];
    EXPECT_EQ(opening.PanelKey, UniversalScreens::ChestOpen);
    // The pointer form of any_cast gives null for a different type, so a wrong parameter fails the
    // assertion instead of throwing.
    const auto* data = std::any_cast<TimedChestOpenWindowData>(&opening.PanelParam);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Type, TimedChestType::Epic);
    EXPECT_EQ(data->From, OpenFrom::Lobby);
    // The slot is already empty when the tap returns, before the opening screen has run a frame.
    EXPECT_EQ(chests().GetChestFromStorageIndex(0), TimedChestType::None);
    Frames(2);
    EXPECT_EQ(ScreenObject(kView), nullptr) << "the window's layer is cleared";
}

TEST_F(TimedChestViewTest, Golden) {
    OpenView(Locked(95, 30));
    ExpectGolden(kView);
}

class TimedChestNotificationTest : public TimedChestScreenTest {};

TEST_F(TimedChestNotificationTest, EitherButtonKeepsTheAnswerAndHidesTheView) {
    constexpr std::string_view kNotice = LobbyScreens::ChestNotification;
    // Starts from false so that accepting has to change the value; the second half then starts
    // from true, so closing has to change it back.
    global().SetChestNotifications(false);
    Open(kNotice);
    ExpectGolden(kNotice);
    Tap(kNotice, "Panel/AcceptButton");
    EXPECT_TRUE(global().ChestNotifications());
    EXPECT_FALSE(ScreenObject(kNotice)->activeSelf());
    ScreenSignalsExt::Clear(screens(), kNotice);
    Frames(2);

    Open(kNotice);
    Tap(kNotice, "Panel/CloseButton");
    EXPECT_FALSE(global().ChestNotifications());
    EXPECT_FALSE(ScreenObject(kNotice)->activeSelf());
}

}  // namespace
}  // namespace sv::test
