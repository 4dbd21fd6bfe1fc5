/*
 * Plays two drops from start to finish with the joystick as the soldier's only means of moving: a
 * pod whose watched video gives him a mech, and a crate whose offer opens it for its tags. Each
 * test starts a level without saved progress, waits for the drop to exist, walks to its button,
 * then follows the reward until the used object is gone. Waits are bounded by game events with a
 * time limit, since walking, falling and ads take a varying number of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/data/vo/DropBoxBuildingVo.h"
#include "game/data/vo/DropPodBuildingVo.h"
#include "game/entities/buildings/DropBox.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/entities/buildings/DropPodBuildingMono.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/gameplay/rewarded/RewardedDropPodCommand.h"
#include "game/gameplay/zones/DropPodSpawnerUpdaterCommand.h"
#include "game/services/frontends/AdManager.h"
#include "platform/sdk/IAdsSdk.h"
#include "platform/sdk/Sdk.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

// A shipped level played from a fresh start, the soldier walked by the joystick only.
class DropWalkLevel : public ZoneHarness {
protected:
    // The index counts from zero, so 4 is the fifth level. Both values are saved before the start,
    // because the level is chosen and restored from them.
    bool StartAt(int index) {
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        return StartLevel();
    }
    // The first building of the wanted type, or null when there is none; callers poll it to see a
    // drop arrive or go.
    template <class T>
    std::shared_ptr<T> First() const {
        for (const auto& building : Get<IRuntimeBuildingModel>()->AllBuildings()) {
            if (auto found = std::dynamic_pointer_cast<T>(building)) {
                return found;
            }
        }
        return nullptr;
    }
    // Steers towards the point until `arrived` holds (or the soldier stands on the point).
    template <class Arrived>
    bool WalkUntil(const Vector3& target, Arrived arrived, float seconds = 20.0f) {
        // The condition also does the steering: every check that is not yet satisfied turns the
        // stick towards the target from where the soldier is now.
        const bool reached = RunUntil(
            [&] {
                Vector3 delta = target - SoldierPosition();
                delta.y = 0.0f;
                // Standing within 0.2 of the point also counts as reached, so true does not prove
                // that `arrived` held; callers check their own condition again.
                if (arrived() || delta.magnitude() < 0.2f) {
                    return true;
                }
                Steer(AxisFor(delta));
                return false;
            },
            seconds);
        // Released after a timeout as well, or he would walk on through the rest of the test.
        Stop();
        return reached;
    }
    std::int32_t Grey() const { return Wallet().GetCurrency(CurrencyType::DOG_TAG_GREY); }
    RuntimeLevelDataVo& LevelData() const { return *Get<IRuntimeLevelDataModel>()->runtimeLevelDataVo(); }
};

class DropPodRewardedTest : public DropWalkLevel {};
class DropBoxWalkTest : public DropWalkLevel {};

// The fifth level's drop pod, walked up to and held: a watched video opens it, the soldier
// climbs into the mech inside and rides it off under his own control.
TEST_F(DropPodRewardedTest, AWatchedVideoUnlocksTheMechAndItIsRidden) {
    ASSERT_TRUE(StartAt(4));
    Sdk::ads().Initialize([](auto&&...) {});
    const auto tent = Building(BuildingType::TENT);
    // Raises the tent by hand and sends both update signals, which is what brings the pod.
    ++tent->buildingStatsVo.buildingLevel;
    Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(tent);
    Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(tent);
    ASSERT_TRUE(RunUntil([this] { return First<DropPodBuildingVo>() != nullptr; }, 1.0f));
    RunFor(DropPodSpawnerUpdaterCommand::kCameraBackAfter + 1.0f);
    // The video must be loaded before he reaches the pad, or there would be nothing to play.
    ASSERT_TRUE(RunUntil([] { return Sdk::ads().IsRewardedReady(); }, 10.0f));
    const auto pod = First<DropPodBuildingVo>();
    auto* mono = pod->gameObjectRef->GetComponent<DropPodBuildingMono>();

    int completed = 0;
    int mechOn = 0;
    // Connected before the walk, so that no completion or mounting is missed.
    Get<GameplaySignals>()->OnRewardedDropPodComplete.AddListener([&completed] { ++completed; });
    Get<MountSignals>()->OnMechAttachToPlayer.AddListener([&mechOn] { ++mechOn; });
    // On its pad, inside its zone.
    const Vector3 pad = pod->gameObjectRef->transform()->position() + Vector3(1.4f, 0.0f, 0.0f);
    ASSERT_TRUE(WalkUntil(pad, [&] { return AdManager::IsIRewardedVisible(); }, 30.0f));
    // He may have stopped on the pad before the video began; this gives the hold time to finish.
    ASSERT_TRUE(RunUntil([] { return AdManager::IsIRewardedVisible(); }, 2.0f)) << "the video plays";
    // Starting the video is not enough: the unlock is expected only once it has completed.
    EXPECT_FALSE(LevelData().hasUnlockedMechForThisLevel);
    ASSERT_TRUE(RunUntil([&] { return completed > 0; }, 30.0f));
    EXPECT_TRUE(pod->hasOpened);
    EXPECT_TRUE(LevelData().hasUnlockedMechForThisLevel);
    EXPECT_FALSE(mono->dropPodContentRoot->gameObject()->activeSelf()) << "the mech left its pod";

    ASSERT_TRUE(RunUntil([this] { return Soldier().currentMount.get() != nullptr; }, 2.0f));
    EXPECT_EQ(Soldier().currentMount->mountType, MountType::MECH);
    EXPECT_EQ(mechOn, 1);
    const Vector3 before = SoldierPosition();
    // One second of stick must move him more than one unit, which fails if the ride leaves him
    // locked.
    Walk({0.0f, 1.0f}, 1.0f);
    EXPECT_GT(Vector3::Distance(SoldierPosition(), before), 1.0f) << "control is back";
    RunFor(2.0f);
    EXPECT_FALSE(First<DropPodBuildingVo>()) << "the used pod is cleared";
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

// The first level's drop point, walked to: a crate falls, its offer paid opens it, and the
// soldier standing in it takes every tag.
TEST_F(DropBoxWalkTest, ADropPointCrateIsOpenedAndEmptiedOnFoot) {
    ASSERT_TRUE(StartAt(0));
    ASSERT_FALSE(LevelData().dropPlacements.empty());
    // A copy, because a point is taken off the level's list when its crate falls, and its tag
    // count is needed to the end.
    const DropPlacement point = LevelData().dropPlacements.back();
    AdManager::debug_no_ads = true;  // the offer's video pays at once
    Wallet().Clear();
    // Emptied so that the grey tags counted at the end can only be the crate's and not the
    // dispenser's.
    Building(BuildingType::DISPENSER)->currencyVo.Clear();
    ASSERT_TRUE(WalkUntil(point.point, [this] { return First<DropBoxBuildingVo>() != nullptr; }, 30.0f));
    const auto crate = First<DropBoxBuildingVo>();
    // The walk also ends on the point itself, so the crate has to be checked for separately.
    ASSERT_TRUE(crate) << "no crate fell";
    EXPECT_EQ(crate->currencyVo.GetCurrency(CurrencyType::DOG_TAG_GREY), point.greyTagCount);
    auto* mono = crate->gameObjectRef->GetComponent<DropBoxBuildingMono>();
    ASSERT_TRUE(RunUntil([mono] { return mono->buttonRoot->activeInHierarchy(); }, 10.0f)) << "the offer shows";

    // Kept now for the walk back from the button to the middle of the crate.
    const Vector3 at = crate->gameObjectRef->transform()->position();
    ASSERT_TRUE(WalkUntil(mono->buttonRoot->transform()->position(), [&] { return crate->hasOpened; }));
    ASSERT_TRUE(RunUntil([&] { return crate->hasOpened; }, 2.0f));
    // The condition never holds, so the walk ends only within 0.2 of the crate's centre, inside
    // its zone.
    ASSERT_TRUE(WalkUntil(at, [] { return false; }));
    // Equality works as the end of the wait because the wallet was cleared at the start and fills
    // from the crate.
    ASSERT_TRUE(RunUntil([&] { return Grey() == point.greyTagCount; }, 20.0f)) << Grey();
    Step(2);
    EXPECT_FALSE(First<DropBoxBuildingVo>()) << "the emptied crate goes";
    // The switch is static and would otherwise carry over into later tests.
    AdManager::debug_no_ads = false;
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace sv::test
