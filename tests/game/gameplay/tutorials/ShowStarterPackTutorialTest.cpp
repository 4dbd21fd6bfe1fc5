/*
 * Drives the starter pack tutorial through its waits, from a tent's level-up to its turn in the
 * queue and on to the pointing, then through the conditions that stop it from beginning. The
 * fixture saves the other tutorials as done before a level starts, so that they don't compete for
 * the queue or the indicator. Each test starts a level, then the kit, then runs the command by
 * hand, and raises a tent only after that. Progress is read from the queue, the indicator's
 * message and the saved key.
 */
#include <gtest/gtest.h>

#include <utility>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/TutorialModel.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "game/gameplay/tutorials/ShowStarterPackTutorialCommand.h"
#include "kit/analytics/Analytics.h"
#include "tests/game/gameplay/mounts/MountLevel.h"
#include "tests/game/gameplay/tutorials/TutorialLevel.h"

namespace sv::test {
namespace {

using Cmd = ShowStarterPackTutorialCommand;

// A device that has been through every step tutorial but this one.
class ShowStarterPackTutorialCommandTest : public IndicatorReader<MountLevel> {
protected:
    void SetUp() override {
        // The base goes first: the lines after it change state it has set up, and the loop writes
        // to `store`.
        IndicatorReader<MountLevel>::SetUp();
        tutorialsSeen = false;
        for (const EnumEntry& entry : Enum<TutorialType>::Entries()) {
            const auto type = Enum<TutorialType>::FromNumber(entry.number);
            for (int level = 0; level <= 2; ++level) {
                if (type != TutorialType::STARTER_PACK) {
                    store->Save(TutorialModel::CompletedKey(type, level), true);
                }
            }
        }
    }
    void TearDown() override {
        // The group override is set through a static call and not on the fixture, so it is cleared
        // here to keep it from reaching later tests.
        Analytics::ClearOverrideGroupForABTest(Cmd::kAbTest);
        IndicatorReader<MountLevel>::TearDown();
    }
    void Begin() { Level()->commandBinder->RunCommand<Cmd>(); }
    ITutorialModel& Tutorials() { return *Get<ITutorialModel>(); }
    bool Queued() { return Tutorials().TutorialQueueContains(TutorialType::STARTER_PACK); }
    bool Pointing() { return IndicatorMessage() == Cmd::kMessage; }
    // Presence of the key counts, not its value, so undoing it takes DeleteKey rather than saving
    // false.
    bool Done() const { return store->HasKey(TutorialModel::CompletedKey(TutorialType::STARTER_PACK, 0)); }
    Transform* Promoter() {
        auto* promoter = Building(BuildingType::RANK_AREA)
                             ->gameObjectRef->GetComponentInChildren<StarterPackPromoterGameObject>(true);
        return promoter != nullptr ? promoter->transform() : nullptr;
    }
};

// Five seconds after a tent levels up it takes its turn, five more and with the player on
// foot it points at the promoter until the pack's screen shows; then it is done for good.
TEST_F(ShowStarterPackTutorialCommandTest, PointsAtThePromoterUntilThePackShows) {
    ASSERT_TRUE(StartMountLevel(2));
    StartKit();
    ASSERT_NE(Promoter(), nullptr);
    Begin();
    RunFor(3.0f);
    EXPECT_FALSE(Queued()) << "no tent has levelled up";
    RaiseFirstTent();
    // 4.9 s and then 0.2 s bracket the five-second wait: nothing is queued at 4.9, and the key is
    // there by 5.1.
    RunFor(4.9f);
    EXPECT_FALSE(Queued());
    RunFor(0.2f);
    ASSERT_TRUE(Queued());
    ASSERT_TRUE(Tutorials().CurrentTutorialKeyIs(TutorialType::STARTER_PACK));
    // He mounts before the second wait is over, so when it runs out only the riding can hold the
    // pointing back.
    Ride(MountType::HORSE);
    RunFor(4.8f);
    EXPECT_FALSE(Pointing()) << "five seconds at the head first";
    RunFor(1.0f);
    EXPECT_FALSE(Pointing()) << "not while he rides";
    Dismount();
    ASSERT_TRUE(StepUntil([this] { return Pointing(); }, 0.5f));
    EXPECT_EQ(Indicator()->to.get(), Promoter());
    RunFor(3.0f);
    EXPECT_TRUE(Pointing()) << "until the pack shows";
    EXPECT_FALSE(Done());

    ScreenSignalsExt::Open(*Get<ScreenSignals>(), GameScreens::StarterPack);
    ASSERT_TRUE(StepUntil([this] { return !Queued(); }, 2.0f));
    Step(2);
    EXPECT_FALSE(Indicator().has_value());
    EXPECT_TRUE(Done());
}

// Each condition alone keeps it from beginning: it never queues nor points.
TEST_F(ShowStarterPackTutorialCommandTest, ItBeginsOnlyForItsGroupFromTheThirdLevelOnceAndUnqueued) {
    const struct {
        const char* condition;
        int levelIndex;
        int abGroup;
        bool completed;
        bool queued;
    } cases[] = {
        {"A/B group 1", 2, 1, false, false},
        {"done before", 2, 0, true, false},
        {"second level", 1, 0, false, false},
        {"already queued", 2, 0, false, true},
    };
    bool kit = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        // The cases share one fixture, so from the second on the app left by the previous case is
        // closed and the data pack registered again before the next start.
        if (Level()) {
            CloseApp();
            ASSERT_TRUE(RegisterDataPack().empty());
        }
        if (c.completed) {
            store->Save(TutorialModel::CompletedKey(TutorialType::STARTER_PACK, 0), true);
        } else {
            // The key saved for "done before" has to go, or it would also block the cases after it
            // and hide the condition they are about.
            store->DeleteKey(TutorialModel::CompletedKey(TutorialType::STARTER_PACK, 0));
        }
        ASSERT_TRUE(StartMountLevel(c.levelIndex));
        // `exchange` returns the old value, so the kit starts in the first case only.
        if (!std::exchange(kit, true)) {
            StartKit();
        }
        Analytics::OverrideGroupForABTest(Cmd::kAbTest, c.abGroup);
        if (c.queued) {
            Tutorials().AddTutorialKeyToQueue(TutorialType::STARTER_PACK);
        }
        Begin();
        RaiseFirstTent();
        // Longer than both waits together (5 + 5 = 10 s), so a tutorial that wrongly began would
        // have queued and pointed by now.
        RunFor(11.0f);
        // In the queued case the key put in by hand is still there; the missing pointer shows that
        // the command did not take it up.
        EXPECT_EQ(Queued(), c.queued);
        EXPECT_FALSE(Pointing());
    }
}

}  // namespace
}  // namespace sv::test
