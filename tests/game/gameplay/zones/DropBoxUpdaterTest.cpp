#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/entities/buildings/DropBox.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/entities/buildings/DropPodBuildingMono.h"
#include "game/gameplay/buildings/BuildingPanCommand.h"
#include "game/gameplay/zones/DropPodSpawnerUpdaterCommand.h"
#include "game/gameplay/zones/HeldButton.h"
#include "game/gameplay/zones/RemoveDropBoxFunction.h"
#include "framework/function/IMVCFunctionBinder.h"
#include "tests/game/gameplay/mounts/StrikeLevel.h"

namespace sv::test {
namespace {

class DropBoxUpdaterTest : public StrikeLevel {
protected:
    void SetUp() override {
        StrikeLevel::SetUp();
        ASSERT_TRUE(StartAt(0));
        Step();
    }
    BaseUnitMono& Soldier() { return *Component<BaseUnitMono>(Get<IRuntimeUnitModel>()->GetPlayer()); }
    Vector3 SoldierAt() { return Soldier().transform()->position(); }
    std::vector<std::shared_ptr<DropBoxBuildingVo>> Crates() {
        std::vector<std::shared_ptr<DropBoxBuildingVo>> crates;
        for (const auto& building : Get<IRuntimeBuildingModel>()->AllBuildings()) {
            if (auto crate = std::dynamic_pointer_cast<DropBoxBuildingVo>(building)) {
                crates.push_back(crate);
            }
        }
        return crates;
    }
    static DropBoxBuildingMono* Mono(const std::shared_ptr<DropBoxBuildingVo>& crate) {
        return crate->gameObjectRef->GetComponent<DropBoxBuildingMono>();
    }
    std::vector<DropPlacement>& Placements() { return LevelData().dropPlacements; }
    static std::int32_t Grey(const std::shared_ptr<DropBoxBuildingVo>& crate) {
        return crate->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY);
    }
};

using RemoveDropBoxFunctionTest = DropBoxUpdaterTest;

// The crate, and only it, leaves the battlefield and its object goes back to the pool.
TEST_F(RemoveDropBoxFunctionTest, ACrateIsTakenOffTheBattlefield) {
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(std::make_shared<Vector3>(SoldierAt()), 3, true);
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(std::make_shared<Vector3>(SoldierAt()), 4, true);
    ASSERT_EQ(Crates().size(), 2u);
    const auto removed = Crates()[0];
    const auto kept = Crates()[1];
    ASSERT_TRUE(removed->gameObjectRef);
    EXPECT_TRUE((Get<IMVCFunctionBinder>()->Run<bool, RemoveDropBoxFunction>(
        std::shared_ptr<BuildingVo>(removed))));
    ASSERT_EQ(Crates().size(), 1u);
    EXPECT_EQ(Crates()[0], kept);
    EXPECT_FALSE(removed->gameObjectRef && removed->gameObjectRef->activeSelf());
}

// Two drop points in reach: the later one in the list falls this frame, the other the next;
// a point with no tags makes a crate that goes in the same frame.
TEST_F(DropBoxUpdaterTest, OneDropPointFallsAFrameTheLaterFirst) {
    const Vector3 at = SoldierAt();
    Placements() = {DropPlacement{at, 5.0f, 7}, DropPlacement{at, 5.0f, 9}};
    Step();
    ASSERT_EQ(Crates().size(), 1u);
    EXPECT_EQ(Grey(Crates()[0]), 9);
    ASSERT_EQ(Placements().size(), 1u);
    Step();
    EXPECT_EQ(Crates().size(), 2u);
    EXPECT_TRUE(Placements().empty());

    Placements() = {DropPlacement{at, 5.0f, 0}};
    Step();
    EXPECT_EQ(Crates().size(), 2u) << "an empty crate goes in its own frame";
    EXPECT_TRUE(Placements().empty());
}

// A requested crate with no tags goes the frame after; a point out of reach stays.
TEST_F(DropBoxUpdaterTest, ARequestedEmptyCrateGoesTheNextFrame) {
    Placements() = {DropPlacement{SoldierAt() + Vector3(0.0f, 0.0f, 5.01f), 5.0f, 4}};
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(std::make_shared<Vector3>(SoldierAt()), 0, true);
    EXPECT_EQ(Crates().size(), 1u);
    Step();
    EXPECT_TRUE(Crates().empty());
    EXPECT_EQ(Placements().size(), 1u) << "5.01 away is out of a reach of 5";
}

// A free crate opens once it has landed and the soldier, in its zone, is within 5 of it.
// (Its tags are his from the start: more than he takes meanwhile.)
TEST_F(DropBoxUpdaterTest, AFreeCrateOpensWithinReachOnceLanded) {
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(
        std::make_shared<Vector3>(SoldierAt() + Vector3(0.0f, 0.0f, 1.0f)), 1000, true);
    const auto crate = Crates().at(0);
    RunFor(DropBox::kFoldDelay);
    EXPECT_FALSE(crate->hasOpened) << "still falling";
    RunFor(DropBox::kFoldSeconds + 0.5f);
    EXPECT_TRUE(Mono(crate)->hasDropBoxAnimationCompleted());
    EXPECT_TRUE(crate->hasOpened);
    EXPECT_TRUE(Mono(crate)->dispenserInteractable->activeSelf());
}

// A crate with an offer: a short tap on its pad asks for the rewarded opening once, on release.
TEST_F(DropBoxUpdaterTest, ATapOnAnOfferedCrateAsksOnceOnRelease) {
    int asks = 0;
    Get<GameplaySignals>()->RewardedDropBoxOpen.AddListener([&](const Ref<DropBoxBuildingMono>&) { ++asks; });
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(
        std::make_shared<Vector3>(SoldierAt() + Vector3(0.0f, 0.0f, 1.0f)), 15, false);
    const auto crate = Crates().at(0);
    RunFor(DropBox::kFoldDelay + DropBox::kFoldSeconds + 0.5f);
    EXPECT_FALSE(crate->hasOpened) << "an offered crate waits for its video";
    Mono(crate)->isPlayerPressingButton = true;
    Step(6);
    EXPECT_EQ(asks, 0) << "a tenth of a second is no hold";
    Mono(crate)->isPlayerPressingButton = false;
    Step(3);
    EXPECT_EQ(asks, 1);
}

// Coupons owned: every crate shows its ticket look; the last one spent switches them back.
TEST_F(DropBoxUpdaterTest, TicketLooksFollowTheCoupons) {
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(
        std::make_shared<Vector3>(SoldierAt() + Vector3(0.0f, 0.0f, 30.0f)), 5, false);
    const auto crate = Crates().at(0);
    EXPECT_FALSE(Mono(crate)->rvTicketVisuals->activeSelf());
    Get<IIAPModel>()->SetVideoCouponCount(1, &Get<ModelSignals>()->OnVideoCouponConsumableChanged);
    EXPECT_TRUE(Mono(crate)->rvTicketVisuals->activeSelf());
    Get<IIAPModel>()->SetVideoCouponCount(0, &Get<ModelSignals>()->OnVideoCouponConsumableChanged);
    EXPECT_FALSE(Mono(crate)->rvTicketVisuals->activeSelf());
}

// The base moving on clears its crates: the updater forgets them and goes on dropping.
TEST_F(DropBoxUpdaterTest, ASectionChangeWithCratesLeavesTheUpdaterWorking) {
    Get<GameplaySignals>()->SpawnDropBoxAt.Dispatch(
        std::make_shared<Vector3>(SoldierAt() + Vector3(0.0f, 0.0f, 30.0f)), 5, false);
    ASSERT_EQ(Crates().size(), 1u);
    Get<IRuntimeBuildingModel>()->RemoveBuilding(Crates()[0]);
    Step(2);
    Placements() = {DropPlacement{SoldierAt(), 5.0f, 3}};
    Step();
    EXPECT_EQ(Crates().size(), 1u);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// A press held for the hold time, or a shorter press let go, asks once.
TEST(HeldButtonTest, AHoldOrATapAsksOnce) {
    struct Case {
        const char* what;
        std::vector<bool> frames;
        int asks;
    };
    const float dt = 0.1f;
    const std::vector<Case> cases = {
        {"tap: asks on release", {true, true, false, false}, 1},
        {"held 0.5 s: asks while held", {true, true, true, true, true}, 1},
        {"never pressed", {false, false}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeldButton button;
        int asks = 0;
        for (const bool pressing : c.frames) {
            asks += button.Tick(pressing, dt) ? 1 : 0;
        }
        EXPECT_EQ(asks, c.asks);
    }
}

class DropPodSpawnerTest : public StrikeLevel {
protected:
    std::shared_ptr<DropPodBuildingVo> Pod() {
        for (const auto& building : Get<IRuntimeBuildingModel>()->AllBuildings()) {
            if (auto pod = std::dynamic_pointer_cast<DropPodBuildingVo>(building)) {
                return pod;
            }
        }
        return nullptr;
    }
    void SpawnByTent() {
        RaiseFirstTent();
        RunFor(DropPodSpawnerUpdaterCommand::kCameraBackAfter + 0.2f);
    }
};

TEST_F(DropPodSpawnerTest, NoPodUpToTheFourthLevel) {
    ASSERT_TRUE(StartAt(3));
    SpawnByTent();
    EXPECT_FALSE(Pod());
}

// From the fifth level the first tent brings a pod beside the rank area; a second request
// while it stands brings none, and a mech had this level none either.
TEST_F(DropPodSpawnerTest, ThePodLandsBesideTheRankAreaOnceAtATime) {
    ASSERT_TRUE(StartAt(4));
    SpawnByTent();
    const auto pod = Pod();
    ASSERT_TRUE(pod);
    const Vector3 rankArea = Building(BuildingType::RANK_AREA)->gameObjectRef->transform()->position();
    EXPECT_LT(Vector3::Distance(pod->gameObjectRef->transform()->position(),
                                rankArea + DropPodSpawnerUpdaterCommand::kOffsetFromRankArea),
              1e-3f);
    Get<DebuggerSignals>()->OnSpawnDropPodClick.Dispatch();
    RunFor(3.0f);
    int pods = 0;
    for (const auto& building : Get<IRuntimeBuildingModel>()->AllBuildings()) {
        pods += building->buildingType == BuildingType::DROP_POD ? 1 : 0;
    }
    EXPECT_EQ(pods, 1);
}

// The pod's minute holds while the soldier stands at it, and it goes when the minute is up.
TEST_F(DropPodSpawnerTest, TheCountdownHoldsWhileTheSoldierStandsThere) {
    ASSERT_TRUE(StartAt(4));
    SpawnByTent();
    const auto pod = Pod();
    ASSERT_TRUE(pod);
    pod->isPlayerPresent = true;
    const float left = pod->remainingTimeToDestroy;
    RunFor(5.0f);
    EXPECT_FLOAT_EQ(pod->remainingTimeToDestroy, left);
    pod->isPlayerPresent = false;
    RunFor(left + 0.5f);
    EXPECT_FALSE(Pod());
}

// After its reward the pod shrinks away and goes.
TEST_F(DropPodSpawnerTest, AUsedPodIsCleared) {
    ASSERT_TRUE(StartAt(4));
    SpawnByTent();
    ASSERT_TRUE(Pod());
    Get<GameplaySignals>()->OnRewardedDropPodComplete.Dispatch();
    RunFor(1.7f);
    EXPECT_FALSE(Pod());
}

}  // namespace
}  // namespace sv::test
