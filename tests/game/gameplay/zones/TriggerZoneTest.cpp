/*
 * Checks when the soldier's enter and exit events fire and which zone handlers act on them. The
 * fixture counts events for one upgrade slot of the north tent, with listeners added only once the
 * soldier stands on open ground. Walking produces contacts through physics;
 * InvokeInteractableEnter and InvokeInteractableExit deliver them by hand where physics is paused
 * or a second overlap is wanted. The last test wins the level and checks that only the fixture's
 * own listeners remain.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/config/RD_GameStatus.h"
#include "game/data/models/IGameModel.h"
#include "game/data/utils/GamePause.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

constexpr auto G = CurrencyType::DOG_TAG_GREY;

// The soldier's zone events on the shipped first level, through the physics of the scene.
class TriggerZoneTest : public ZoneHarness {
protected:
    void SetUp() override {
        ZoneHarness::SetUp();
        ASSERT_TRUE(StartLevel());
        tent = Building("Tent_North");
        slot = tent->gameObjectRef->GetComponentsInChildren<UpgradeSlotInteractable>(false).front();
        // He leaves any zone he started in before the listeners are added, so both counts begin at
        // 0 with him outside.
        ASSERT_TRUE(WalkTo(OpenGround()));
        soldier_ = &Soldier();
        // Other zones on the way also raise this event, so only the chosen slot is counted. The
        // returned id is needed to remove the listener.
        enters_ = Soldier().OnInteractableEnter.Add([this](IInteractable& zone) {
            enters += &zone == slot ? 1 : 0;
        });
        exits_ = Soldier().OnInteractableExit.Add([this](IInteractable& zone) {
            exits += &zone == slot ? 1 : 0;
        });
    }
    void TearDown() override {
        // Empty if SetUp stopped before reaching the soldier. Otherwise the listeners must go,
        // since they hold a pointer to this fixture, which is about to be destroyed.
        if (soldier_) {
            soldier_->OnInteractableEnter.Remove(enters_);
            soldier_->OnInteractableExit.Remove(exits_);
        }
        ZoneHarness::TearDown();
    }

    // In through the slot and out on the other side.
    void CrossTheSlot() {
        const Vector3 centre = SlotOf(*tent);
        // Uses the tent's own sideways axis, so the path stays square to the slot however the tent
        // is turned.
        const Vector3 across = tent->gameObjectRef->transform()->right() * 4.0f;
        ASSERT_TRUE(WalkTo(centre - across));
        // Stopping at the centre makes sure that he really overlaps the slot and does not just
        // brush past it.
        ASSERT_TRUE(WalkTo(centre));
        ASSERT_TRUE(WalkTo(centre + across));
    }

    std::shared_ptr<HqBuildingVo> tent;
    UpgradeSlotInteractable* slot = nullptr;
    int enters = 0;
    int exits = 0;

private:
    Ref<PlayerSoldier> soldier_;
    int enters_ = 0;
    int exits_ = 0;
};

TEST_F(TriggerZoneTest, AZoneIsEnteredAndLeftOncePerOverlapUnlessItsInteractionIsOff) {
    CrossTheSlot();
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);

    slot->SetDisableInteraction(true);
    CrossTheSlot();
    EXPECT_EQ(enters, 1) << "a disabled zone reports nothing";
    EXPECT_EQ(exits, 1);

    // Switched on again while he is outside, so the next walk in is an ordinary entry and brings
    // the count to 2.
    slot->SetDisableInteraction(false);
    ASSERT_TRUE(WalkTo(SlotOf(*tent)));
    EXPECT_EQ(enters, 2);
    // Must happen while he is inside: this is the one case where an entry has no matching exit,
    // leaving 2 enters and 1 exit.
    slot->SetDisableInteraction(true);
    ASSERT_TRUE(WalkTo(OpenGround()));
    EXPECT_EQ(exits, 1) << "disabled while he stood in it: he never left it";
}

// A paused game steps no physics: the paused case hands the soldier the contact itself.
TEST_F(TriggerZoneTest, ZoneEventsArriveWhileBlockedOrPausedButTicksWait) {
    struct Case {
        const char* what;
        bool paused;
    };
    const Case cases[] = {{"blocked", false}, {"paused", true}};
    RD_GameStatus& status = *Get<IGameModel>()->Status();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the second case would end with 6 tags, not 3.
        Wallet().Clear();
        if (c.paused) {
            GamePause::Hold("test");
        } else {
            status.Block();
        }
        DropTags(SoldierPosition(), G, 3);
        const auto tags = GroundTags();
        // Also confirms that no tags from the previous case are left on the ground.
        ASSERT_EQ(tags.size(), 3u);
        // When merely blocked, physics still runs, and tags dropped at his feet touch him without
        // help.
        if (c.paused) {
            for (auto* tag : tags) {
                Soldier().InvokeInteractableEnter(*tag);
            }
        }
        Step(10);
        for (auto* tag : tags) {
            EXPECT_FALSE(tag->collisionEnabled()) << "touched and queued";
        }
        EXPECT_EQ(Wallet().GetCurrency(G), 0) << "but nothing credited";
        if (c.paused) {
            GamePause::Release("test");
        } else {
            status.UnBlock();
        }
        // The queued tags are credited only now that play has resumed, with no new contact needed.
        Step(5);
        EXPECT_EQ(Wallet().GetCurrency(G), 3);
    }
}

// Of two slots entered at once the handler pays the last one; leaving the other keeps it.
TEST_F(TriggerZoneTest, TwoOverlappingSlotsPayTheLastEntered) {
    const auto east = Building("Tent_East");
    auto* eastSlot =
        east->gameObjectRef->GetComponentsInChildren<UpgradeSlotInteractable>(true).front();
    Wallet().SetCurrency(G, 50);
    ASSERT_TRUE(WalkTo(SlotOf(*tent)));
    // Handed over by hand, because he is physically standing in the north slot.
    Soldier().InvokeInteractableEnter(*eastSlot);
    // The north slot may have taken tags while he walked in, so the comparison starts from its
    // present amount and not from 0.
    const std::int32_t north = tent->currencyVo.GetCurrency(G);
    RunFor(0.5f);
    EXPECT_EQ(tent->currencyVo.GetCurrency(G), north);
    const std::int32_t paid = east->currencyVo.GetCurrency(G);
    EXPECT_GT(paid, 0);

    Soldier().InvokeInteractableExit(*slot);
    RunFor(0.5f);
    EXPECT_GT(east->currencyVo.GetCurrency(G), paid) << "leaving the other slot keeps this one";
    Soldier().InvokeInteractableExit(*eastSlot);
    // Taken after the exit, so that tags paid up to that moment do not count as paid after
    // leaving.
    const std::int32_t last = east->currencyVo.GetCurrency(G);
    RunFor(0.5f);
    EXPECT_EQ(east->currencyVo.GetCurrency(G), last);
}

TEST_F(TriggerZoneTest, AfterTheLevelIsWonNoHandlerHearsTheSoldier) {
    // Held in a Ref because winning may remove the soldier; the check below then skips the counts.
    const Ref<PlayerSoldier> soldier(&Soldier());
    // Besides this test's own listener.
    EXPECT_GE(soldier->OnInteractableEnter.size() - 1, 18u) << "the zone handlers listen";
    Get<LevelSignals>()->LevelSuccess.Dispatch();
    if (soldier) {
        // The one listener left is the fixture's own, so the zone handlers counted above have all
        // let go.
        EXPECT_EQ(soldier->OnInteractableEnter.size(), 1u);
        EXPECT_EQ(soldier->OnInteractableExit.size(), 1u);
    }
}

}  // namespace
}  // namespace sv::test
