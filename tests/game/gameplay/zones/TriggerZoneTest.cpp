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
        ASSERT_TRUE(WalkTo(OpenGround()));
        enters_ = Soldier().OnInteractableEnter.Add([this](IInteractable& zone) {
            enters += &zone == slot ? 1 : 0;
        });
        exits_ = Soldier().OnInteractableExit.Add([this](IInteractable& zone) {
            exits += &zone == slot ? 1 : 0;
        });
    }
    void TearDown() override {
        if (Level()) {
            Soldier().OnInteractableEnter.Remove(enters_);
            Soldier().OnInteractableExit.Remove(exits_);
        }
        ZoneHarness::TearDown();
    }

    // In through the slot and out on the other side.
    void CrossTheSlot() {
        const Vector3 centre = SlotOf(*tent);
        const Vector3 across = tent->gameObjectRef->transform()->right() * 4.0f;
        ASSERT_TRUE(WalkTo(centre - across));
        ASSERT_TRUE(WalkTo(centre));
        ASSERT_TRUE(WalkTo(centre + across));
    }

    std::shared_ptr<HqBuildingVo> tent;
    UpgradeSlotInteractable* slot = nullptr;
    int enters = 0;
    int exits = 0;

private:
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

    slot->SetDisableInteraction(false);
    ASSERT_TRUE(WalkTo(SlotOf(*tent)));
    EXPECT_EQ(enters, 2);
    slot->SetDisableInteraction(true);
    ASSERT_TRUE(WalkTo(OpenGround()));
    EXPECT_EQ(exits, 1) << "disabled while he stood in it: he never left it";
}

TEST_F(TriggerZoneTest, ZoneEventsArriveWhileBlockedOrPausedButTicksWait) {
    struct Case {
        const char* what;
        void (*hold)(RD_GameStatus&);
        void (*release)(RD_GameStatus&);
    };
    const Case cases[] = {
        {"blocked", [](RD_GameStatus& s) { s.Block(); }, [](RD_GameStatus& s) { s.UnBlock(); }},
        {"paused", [](RD_GameStatus&) { GamePause::Hold("test"); },
         [](RD_GameStatus&) { GamePause::Release("test"); }},
    };
    RD_GameStatus& status = *Get<IGameModel>()->Status();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wallet().Clear();
        DropTags(SoldierPosition(), G, 3);
        const auto tags = GroundTags();
        c.hold(status);
        Step(10);
        for (auto* tag : tags) {
            EXPECT_FALSE(tag->collisionEnabled()) << "touched and queued";
        }
        EXPECT_EQ(Wallet().GetCurrency(G), 0) << "but nothing credited";
        c.release(status);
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
    Soldier().InvokeInteractableEnter(*eastSlot);
    RunFor(0.5f);
    EXPECT_EQ(tent->currencyVo.GetCurrency(G), 0);
    const std::int32_t paid = east->currencyVo.GetCurrency(G);
    EXPECT_GT(paid, 0);

    Soldier().InvokeInteractableExit(*slot);
    RunFor(0.5f);
    EXPECT_GT(east->currencyVo.GetCurrency(G), paid) << "leaving the other slot keeps this one";
    Soldier().InvokeInteractableExit(*eastSlot);
    const std::int32_t last = east->currencyVo.GetCurrency(G);
    RunFor(0.5f);
    EXPECT_EQ(east->currencyVo.GetCurrency(G), last);
}

TEST_F(TriggerZoneTest, AfterTheLevelIsWonNoHandlerHearsTheSoldier) {
    const Ref<PlayerSoldier> soldier(&Soldier());
    // Besides this test's own listener.
    EXPECT_GE(soldier->OnInteractableEnter.size() - 1, 18u) << "the zone handlers listen";
    Get<LevelSignals>()->LevelSuccess.Dispatch();
    if (soldier) {
        EXPECT_EQ(soldier->OnInteractableEnter.size(), 1u);
        EXPECT_EQ(soldier->OnInteractableExit.size(), 1u);
    }
}

}  // namespace
}  // namespace sv::test
