/*
 * Plays two shipped levels from start to finish by moving the soldier and stepping frames, without
 * calling the mount commands directly. Setup saves the level index, starts the level and raises a
 * building through its signals; after that, walking and steering must trigger everything else. The
 * waits are capped by frame count and mostly do not fail by themselves, so the assertions after
 * them decide the outcome. A flag fed by the control signal tells the tests when the player may
 * act again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/utils/VectorExtensions.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/MountBuildingVo.h"
#include "game/entities/buildings/AirportHqBuildingMono.h"
#include "game/entities/buildings/MountHqBuildingMono.h"
#include "game/entities/mounts/PlaneMount.h"
#include "tests/game/gameplay/zones/ZoneHarness.h"

namespace sv::test {
namespace {

// A shipped level played through the joystick alone: the soldier walks into zones and
// across lines, and steers whatever he rides.
class ShippedLevelMountsTest : public ZoneHarness {
protected:
    // The index counts from zero, so 2 is the third level. The save entries and the context hook
    // must be in place before StartLevel, which reads the level to load and would otherwise raise
    // control changes that nobody records.
    bool StartAt(int index) {
        store->Save(PlayerModel::kLoadLevelIndex, index);
        store->Save(PlayerModel::kCurrentLevelHasSavedProgress, false);
        onLevelContext = [this](MVCContext&) {
            Get<GameplaySignals>()->SetAllowPlayerControl.AddListener(
                [this](bool allowed) { controlled = allowed; });
        };
        return StartLevel();
    }
    // The building rises a level as a paid upgrade raises it; its pans end.
    void Raise(const std::shared_ptr<HqBuildingVo>& building) {
        ++building->buildingStatsVo.buildingLevel;
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(building);
        Get<ModelSignals>()->OnHqBuildingUpdated.Dispatch(building);
        Step(5);
        // Ends at once if control was not taken during the five frames before. After 600 frames it
        // gives up silently, so a caller that depends on control has to check the flag itself.
        for (int frame = 0; frame < 600 && !controlled; ++frame) {
            Step();
        }
    }
    BaseMount* Ridden() { return Soldier().currentMount.get(); }
    std::int64_t EnemyHealth() {
        std::int64_t total = 0;
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->team != 0 && unit->isCombatUnit) {
                // Health below zero counts as zero, so an overkilled unit cannot hide the health
                // of others: 30 and -10 add up to 30, not 20.
                total += std::max(0, unit->unitStatsVo.currentHealth());
            }
        }
        return total;
    }
    // Returns the starting point itself when no living enemy with a game object is left, which
    // gives the caller a zero offset and no direction to steer in.
    Vector3 NearestEnemy(const Vector3& from) {
        Vector3 nearest = from;
        float best = 1e9f;
        for (const auto& unit : Get<IRuntimeUnitModel>()->AllUnits()) {
            if (unit->team != 0 && unit->isCombatUnit && !unit->unitStatsVo.isDead() && unit->gameObjectRef) {
                const Vector3 at = unit->gameObjectRef->transform()->position();
                if (const float d = Vector3::Distance(at, from); d < best) {
                    best = d;
                    nearest = at;
                }
            }
        }
        return nearest;
    }

    bool controlled = true;
};

// The third level: the first tent brings the airport; the soldier walks aboard, flies over
// the enemies on the stick until his bombs are gone, and is flown home to land on foot.
TEST_F(ShippedLevelMountsTest, ASortieBoardsFliesBombsAndLandsTheSoldierOnFoot) {
    ASSERT_TRUE(StartAt(2));
    Raise(Building(BuildingType::TENT));
    const auto airport =
        std::dynamic_pointer_cast<AirportHqBuildingVo>(Building(BuildingType::AIRPORT_BUILDING));
    ASSERT_TRUE(airport);
    Step(2);
    ASSERT_GT(airport->bombCount, 0);
    ASSERT_TRUE(controlled);

    WalkTo(AreaOf(*airport, InteractableType::AIRPORT_ENTER_PLANE));
    // Both conditions are needed: he may already be riding while control is still withheld.
    for (int frame = 0; frame < 600 && !(Ridden() != nullptr && controlled); ++frame) {
        Step();
    }
    auto* plane = dynamic_cast<PlaneMount*>(Ridden());
    ASSERT_NE(plane, nullptr) << "boarded";
    ASSERT_TRUE(controlled);
    RunFor(4.5f);  // the take-off
    // The plane has its own control switch, apart from the player control flag that was already on
    // before the take-off wait.
    ASSERT_TRUE(plane->allowControl);

    const std::int64_t healthBefore = EnemyHealth();
    // The target is looked up again every frame, so the plane moves on to another enemy once the
    // nearest one dies. The cap of 3600 frames keeps a plane that never drops its bombs from
    // hanging the test.
    for (int frame = 0; frame < 60 * 60 && plane->bombCount > 0; ++frame) {
        Vector3 delta = NearestEnemy(SoldierPosition()) - SoldierPosition();
        delta.y = 0.0f;
        // Height is removed first, so this is the distance over the ground. Closer than 0.5 no new
        // direction is given, which also covers the zero offset when no enemy is left.
        if (delta.magnitude() > 0.5f) {
            Steer(AxisFor(delta));
        }
        Step();
    }
    Stop();
    EXPECT_EQ(plane->bombCount, 0) << "every bomb dropped";
    for (int frame = 0; frame < 40 * 60 && Ridden() != nullptr; ++frame) {
        Step();
    }
    RunFor(1.0f);
    EXPECT_LT(EnemyHealth(), healthBefore) << "the bombs hit";
    EXPECT_EQ(Ridden(), nullptr) << "landed on foot";
    EXPECT_TRUE(controlled);
    EXPECT_NEAR(SoldierPosition().y, 0.0f, 0.2f);
    const Vector3 spot = airport->gameObjectRef->GetComponent<AirportHqBuildingMono>()->planeSpawnPos();
    // Both heights are flattened to zero, so only the ground distance to the parking spot counts.
    EXPECT_LT(Vector3::Distance(WithY(SoldierPosition(), 0.0f), WithY(spot, 0.0f)), 4.0f);
    EXPECT_TRUE(airport->isPlaneDestroyed) << "no free plane: repaired before the next sortie";
}

// Out past the mount building's line the soldier rides its horse; back in, he leaves it there.
TEST_F(ShippedLevelMountsTest, TheMountLineIsCrossedBothWays) {
    ASSERT_TRUE(StartAt(0));
    const auto building = std::dynamic_pointer_cast<MountBuildingVo>(Building(BuildingType::MOUNT_BUILDING));
    ASSERT_TRUE(building);
    Raise(building);
    ASSERT_TRUE(building->isMountPresent);
    const auto* view = building->gameObjectRef->GetComponent<MountHqBuildingMono>();
    const Vector3 at = view->transform()->position();
    // The walks aim 3 to either side of this line, well clear of the band of 1 around it in which
    // nothing changes. With the building at z 0 and a distance of 5 the line is 5, the walks go to
    // 8 and 2, and the mount changes hands beyond 6 and below 4.
    const float line = at.z + view->spawnMountDistance;

    ASSERT_TRUE(WalkTo({at.x, 0.0f, line - 3.0f}));
    EXPECT_EQ(Ridden(), nullptr);
    WalkTo({at.x, 0.0f, line + 3.0f});
    ASSERT_NE(Ridden(), nullptr) << "mounted past the line";
    EXPECT_EQ(Ridden()->mountType, MountType::HORSE);
    EXPECT_TRUE(building->isMountGrabbed);
    WalkTo({at.x, 0.0f, line - 3.0f});
    EXPECT_EQ(Ridden(), nullptr) << "dismounted inside the line";
    EXPECT_FALSE(building->isMountGrabbed);
    EXPECT_TRUE(building->isMountPresent);
    EXPECT_LT(SoldierPosition().z, line - 1.0f);
}

}  // namespace
}  // namespace sv::test
