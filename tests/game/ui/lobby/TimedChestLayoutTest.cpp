/*
 * Drives the lobby's bar of timed chests through its real screen: chests are put in the service,
 * the bar is opened, and its child objects, texts and animator states are read back. Two clocks
 * matter: the wall clock decides how long a chest still has, game time decides when the text is
 * rewritten. Animations run only on a request sent through the shared GlobalSignals. Most tests
 * fill the slots before opening the bar; those that queue a chest while it is shown check how it
 * catches up.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/data/meta/NewChestAnimationRequest.h"
#include "game/data/meta/TimedChestDisplayData.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/ui/lobby/TimedChestContainer.h"
#include "game/ui/lobby/TimedChestLayout.h"
#include "platform/engine/animation/Animator.h"
#include "tests/game/ui/lobby/TimedChestScreenTest.h"

namespace sv::test {
namespace {

constexpr std::string_view kBar = LobbyScreens::ChestLayout;

class TimedChestLayoutTest : public TimedChestScreenTest {
protected:
    TimedChestLayout* OpenBar() {
        Open(kBar);
        return ScreenView<TimedChestLayout>(kBar);
    }
    // The two frames let the close take effect before a test reopens the bar or counts listeners.
    void CloseBar() {
        ScreenSignalsExt::Clear(screens(), kBar);
        Frames(2);
    }
    // Counts from zero and gives a path below the bar's root, so Slot(1) + "/Text" is
    // "Chests/Chest1/Text".
    static std::string Slot(int i) { return "Chests/Chest" + std::to_string(i); }
    TimedChestContainer* Container(int i) const {
        GameObject* slot = Child(kBar, Slot(i));
        return slot != nullptr ? slot->GetComponent<TimedChestContainer>() : nullptr;
    }
    // Needs an open bar that has this slot, since the container is used without a null check;
    // looks at animator layer 0.
    bool InState(int slot, std::string_view state) const {
        const Animator* animator = Container(slot)->chestAnimator.get();
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    std::vector<bool> SlotsShown() const {
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            shown.push_back(Shown(kBar, Slot(i)));
        }
        return shown;
    }
    // Hands back the same object the listeners received, so a test can watch Finished change in
    // later frames.
    std::shared_ptr<NewChestAnimationRequest> RequestAnimation() {
        auto request = std::make_shared<NewChestAnimationRequest>();
        Shared<GlobalSignals>()->TryNewChestAnimation.Dispatch(request);
        return request;
    }
};

TEST_F(TimedChestLayoutTest, FreeSlotsHideTheBarAndAChestQueuedWhileShownShowsIt) {
    ASSERT_NE(OpenBar(), nullptr);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, false, false}));

    // Queued with the bar already open and no refresh sent by the test: one frame is enough to
    // show it. A single chest brings up all three slots, the free ones without icon or text.
    chests().QueueChest(TimedChestType::Common);
    Frame();
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(TextOf(kBar, Slot(0) + "/Text"), "03:00:00");
    EXPECT_TRUE(Shown(kBar, Slot(0) + "/Icon"));
    EXPECT_FALSE(Shown(kBar, Slot(0) + "/Green"));
    EXPECT_FALSE(Shown(kBar, Slot(1) + "/Icon")) << "a free slot shows no chest";
    EXPECT_EQ(TextOf(kBar, Slot(1) + "/Text"), "");
}

TEST_F(TimedChestLayoutTest, TheBarReadsNoMoreSlotsThanItHasContainers) {
    TimedChestLayout* bar = OpenBar();
    ASSERT_NE(bar, nullptr);
    TimedChestLayoutData data;
    // 600 seconds from the clock's local now, which the last slot must show as 00:10:00. The
    // fourth entry, index 3, has no container to go to.
    const DateTime later = TimeExtensions::FromUnixTimestamp(clock->LocalNowSeconds() + 600);
    for (int i = 0; i < 4; ++i) {
        data.Chests.push_back({i, TimedChestType::Rare, later});
    }
    bar->SetUp(data);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(TextOf(kBar, Slot(2) + "/Text"), "00:10:00");
}

TEST_F(TimedChestLayoutTest, CountdownsCountEveryHourAndAReadySlotSaysTapToOpen) {
    // The last argument is the seconds left. Hours don't roll over into days, so 25 * 3600 reads
    // 25:00:00, and a negative value such as -1 makes the chest ready.
    PutChest(0, TimedChestType::Rare, 25 * 3600);
    PutChest(1, TimedChestType::Epic, 24 * 3600);
    PutChest(2, TimedChestType::Common, -1);
    OpenBar();
    EXPECT_EQ(TextOf(kBar, Slot(0) + "/Text"), "25:00:00");
    EXPECT_EQ(TextOf(kBar, Slot(1) + "/Text"), "24:00:00");
    EXPECT_EQ(TextOf(kBar, Slot(2) + "/Text"), "Tap to open");
    EXPECT_TRUE(Shown(kBar, Slot(2) + "/Green"));
    EXPECT_EQ(Child(kBar, Slot(2) + "/Icon")->GetComponent<Image>()->spriteName(),
              "Chest Common Ajar");
    EXPECT_EQ(Child(kBar, Slot(0) + "/Icon")->GetComponent<Image>()->spriteName(),
              "Chest Rare Closed");
}

TEST_F(TimedChestLayoutTest, TheCountdownWritesOncePerWholeSecondOfGameTime) {
    PutChest(0, TimedChestType::Common, 5);
    OpenBar();
    RunSeconds(1.0f);
    const std::string before = TextOf(kBar, Slot(0) + "/Text");
    // The wall clock moves on at once; the text follows at the next whole game second.
    clock->AdvanceSeconds(3.0);
    // Game time cut to whole seconds. The loop goes on while one more 1/60 s frame would stay in
    // this second, so from 1.5 it stops just short of 2.0 and the single Frame after it crosses
    // over. Of the chest's 5 seconds the wall clock has used 3, which leaves 00:00:02.
    const int second = static_cast<int>(Time::timeAsDouble());
    while (static_cast<int>(Time::timeAsDouble() + 1.0 / 60.0) == second) {
        Frame();
        EXPECT_EQ(TextOf(kBar, Slot(0) + "/Text"), before);
    }
    Frame();
    EXPECT_EQ(TextOf(kBar, Slot(0) + "/Text"), "00:00:02");

    // Scale zero stops game time while the wall clock still moves, so no whole second is reached
    // and the old text stays.
    Time::SetTimeScale(0.0f);
    clock->AdvanceSeconds(1.0);
    RunSeconds(2.0f);
    EXPECT_EQ(TextOf(kBar, Slot(0) + "/Text"), "00:00:02") << "paused game time writes nothing";
    Time::SetTimeScale(1.0f);
    clock->AdvanceSeconds(5.0);
    // The wall clock is now 9 seconds on, past the chest's 5. Running 1.1 game seconds is sure to
    // cross a whole second, and that crossing writes the ready text.
    RunSeconds(1.1f);
    EXPECT_EQ(TextOf(kBar, Slot(0) + "/Text"), "Tap to open");
    EXPECT_EQ(Container(0)->boxState(), TimedChestContainer::BoxState::Open);
}

TEST_F(TimedChestLayoutTest, AChestQueuedAwayAnimatesAtTheNextRegistrationOnly) {
    // Queued before the bar opens, so the chest still carries its new mark when its container
    // registers; that mark is what puts the container in the Queue state.
    chests().QueueChest(TimedChestType::Common);
    OpenBar();
    Frame();
    ASSERT_TRUE(Container(0)->animationQueued());
    EXPECT_TRUE(InState(0, "Queue"));
    EXPECT_FALSE(Container(1)->animationQueued());

    // Tapped while it waits for its animation: nothing opens.
    ChestOpens opens(screens());
    Tap(kBar, Slot(0));
    EXPECT_EQ(opens.size(), 0u);

    const auto request = RequestAnimation();
    Frames(2);
    EXPECT_TRUE(InState(0, "Animate"));
    // The request stays unfinished while the animation plays, and the slot takes taps again only
    // once it is over.
    EXPECT_FALSE(request->Finished);
    RunSeconds(0.7f);
    EXPECT_TRUE(request->Finished);
    EXPECT_FALSE(Container(0)->animationQueued());
    Tap(kBar, Slot(0));
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].PanelKey, LobbyScreens::ChestView);

    CloseBar();
    OpenBar();
    Frame();
    EXPECT_FALSE(Container(0)->animationQueued()) << "the mark is used up";
    EXPECT_FALSE(InState(0, "Queue"));
}

TEST_F(TimedChestLayoutTest, RefreshingForAChestKeepsItsNewMarkForTheNextRegistration) {
    OpenBar();
    // Here the bar is open when the chest arrives, so its container is registered already. Neither
    // the frame nor the explicit refresh may use up the mark, which has to last until the bar is
    // opened again.
    chests().QueueChest(TimedChestType::Rare);
    Frame();
    EXPECT_FALSE(Container(0)->animationQueued());
    Shared<GlobalSignals>()->UpdateVisuals.Dispatch(UpdateVisualEventType::Chest);
    EXPECT_FALSE(Container(0)->animationQueued());
    CloseBar();
    OpenBar();
    EXPECT_TRUE(Container(0)->animationQueued());
}

TEST_F(TimedChestLayoutTest, NothingToAnimateFinishesTheRequestAndClosingLeavesNoListener) {
    GlobalSignals& global = *Shared<GlobalSignals>();
    // Counts are taken before the bar opens and compared with the same numbers after closing, so
    // listeners held by others don't matter.
    const std::size_t visuals = global.UpdateVisuals.ListenerCount();
    const std::size_t animations = global.TryNewChestAnimation.ListenerCount();
    PutChest(0, TimedChestType::Common, 60);
    OpenBar();
    // The chest was put in its slot without a new mark, so there is nothing to play, yet the
    // request must still come back Finished.
    const auto request = RequestAnimation();
    Frame();
    EXPECT_TRUE(request->Finished);
    CloseBar();
    EXPECT_EQ(global.UpdateVisuals.ListenerCount(), visuals);
    EXPECT_EQ(global.TryNewChestAnimation.ListenerCount(), animations);
}

TEST_F(TimedChestLayoutTest, TapsOpenTheSlotWindowOrTheReadyChest) {
    PutChest(0, TimedChestType::Rare, 3600);
    PutChest(1, TimedChestType::Common, -5);
    OpenBar();
    ChestOpens opens(screens());
    Tap(kBar, Slot(0));
    ASSERT_EQ(opens.size(), 1u);
    const auto& view = opens[0];
    EXPECT_EQ(view.PanelKey, LobbyScreens::ChestView);
    // The pointer form of any_cast gives null when the parameter holds another type, so the
    // assertion below stops the test before the fields are read.
    const auto* record = std::any_cast<TimedChestViewWindowData>(&view.PanelParam);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->StorageIndex, 0);
    EXPECT_EQ(record->Chest, TimedChestType::Rare);
    EXPECT_EQ(record->State, TimedChestViewWindowData::BoxState::Opening);

    Tap(kBar, Slot(1));
    ASSERT_EQ(opens.size(), 2u);
    const auto& opening = opens[1];
    EXPECT_EQ(opening.PanelKey, UniversalScreens::ChestOpen);
    const auto* data = std::any_cast<TimedChestOpenWindowData>(&opening.PanelParam);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Type, TimedChestType::Common);
    EXPECT_EQ(data->From, OpenFrom::Lobby);
    EXPECT_FALSE(data->ChestQueue);
    // The products are already in the request when it is sent, and the tap itself has emptied
    // storage slot 1.
    EXPECT_FALSE(data->ProductItems.empty());
    EXPECT_EQ(chests().GetChestFromStorageIndex(1), TimedChestType::None) << "the slot is free";

    Tap(kBar, Slot(2));
    EXPECT_EQ(opens.size(), 2u) << "a free slot does nothing";
}

TEST_F(TimedChestLayoutTest, Golden) {
    // 7509 seconds, or 02:05:09, gives each field its own value. With a ready chest and a free
    // slot beside it, the picture covers all three looks of a slot.
    PutChest(0, TimedChestType::Rare, 2 * 3600 + 5 * 60 + 9);
    PutChest(1, TimedChestType::Epic, -1);
    OpenBar();
    Frame();
    ExpectGolden(kBar);
}

}  // namespace
}  // namespace sv::test
