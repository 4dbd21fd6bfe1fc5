/*
 * Tests four combat commands on the started first level: walking stacked soldiers back, publishing
 * clusters again, giving a mech rider his aim back, and removing friendly units outside the
 * stacks. The two clearing commands are run directly through the level's command binder. The other
 * two are reached through the level's own wiring, by setting the game status or dispatching the
 * end of a fight.
 */
#include <gtest/gtest.h>

#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/combat/ClearClusterMarkersCommand.h"
#include "game/gameplay/combat/ClearFriendlyNonStackCombatUnitsCommand.h"
#include "tests/game/gameplay/combat/CombatLevel.h"

namespace sv::test {
namespace {

class StackedUnitsReAlignerUpdaterCommandTest : public CombatLevel {
protected:
    // Compares the whole flag value and not a single bit, so one flag more or less makes it false.
    static bool Readied(const FootSolider& soldier) {
        return Enum<AIFlags>::ToNumber(soldier.aiFeatures.aiFlags) == 28;
    }
};

// Only while idle, once a second, and never over a walk order.
TEST_F(StackedUnitsReAlignerUpdaterCommandTest, IdleStacksWalkBackToTheirPlacesOnlyWhenIdle) {
    auto* standing = Component<FootSolider>(AddStacked(BuildingType::SOLIDER_STACK));
    auto* walking = Component<FootSolider>(AddStacked(BuildingType::SOLIDER_STACK));
    // The errand lies 30 m from his place in the stack, so a walk back to it would show as a
    // changed destination.
    const Vector3 errand = walking->transform()->position() + Vector3(0, 0, 30);
    walking->MoveTo(errand);
    Get<IGameModel>()->Status()->SetValue(GameStatus::ON_COMBAT);
    // Three seconds leave room for several turns of the once-a-second check, so a soldier left
    // alone was held back by the status and not by timing.
    RunFor(3.0f);
    EXPECT_FALSE(Readied(*standing)) << "in a fight";
    Get<IGameModel>()->Status()->SetValue(GameStatus::ON_IDLE);
    // 1.1 seconds cover one full turn wherever in its second the status changed.
    ASSERT_TRUE(RunUntil([standing] { return Readied(*standing); }, 1.1f));
    EXPECT_EQ(walking->aiFeatures.destination, errand) << "its walk order stands";
}

using ClearClusterMarkersCommandTest = CombatLevel;

TEST_F(ClearClusterMarkersCommandTest, TheClustersArePublishedAgainEvenWithoutMarkers) {
    int published = 0;
    // Attached after the level's start, so the count holds only what the command publishes.
    Get<GameplaySignals>()->OnEnemyClustersCalculated.AddListener(
        [&published](const std::vector<UnitClusterVo>&) { ++published; });
    const std::size_t units = Get<IRuntimeUnitModel>()->AllUnits().size();
    Level()->commandBinder->RunCommand<ClearClusterMarkersCommand>();
    EXPECT_EQ(published, 1);
    EXPECT_EQ(Get<IRuntimeUnitModel>()->AllUnits().size(), units);
}

// A mount of a given kind under the player.
class Ridden : public BaseMount {
public:
    void Move(const Vector3&) override {}
    // Claims a driver although AttachDriver does nothing: the test seats the player by setting
    // currentMount itself.
    bool hasDriver() const override { return true; }
    void AttachDriver(PlayerSoldier&) override {}
    void DetachCurrentDriver() override {}
};

using AllowPlayerCombatOnMechCommandTest = CombatLevel;

// The fight's end takes the player's aim; on the mech he gets it back, with every living enemy
// in his sights.
TEST_F(AllowPlayerCombatOnMechCommandTest, AMechRiderAimsAgainAfterAFight) {
    auto* player = Component<PlayerSoldier>(Get<IRuntimeUnitModel>()->GetPlayer());
    auto* mount = GameObject::Create("Mount")->AddComponent<Ridden>();
    player->currentMount = Ref<BaseMount>(mount);
    for (const MountType type : {MountType::HORSE, MountType::MECH}) {
        SCOPED_TRACE(Enum<MountType>::ToString(type));
        mount->mountType = type;
        // Both settings are cleared on each pass, as the end of a fight would leave them, so what
        // is read afterwards comes from this pass's dispatch alone.
        player->aiFeatures.SetFlag(AIFlags::CAN_AIM, false);
        player->aiFeatures.allowAutonomousCombat = false;
        Get<GameplaySignals>()->OnCombatDone.Dispatch(true);
        const bool mech = type == MountType::MECH;
        EXPECT_EQ(player->aiFeatures.canAim(), mech);
        EXPECT_EQ(player->aiFeatures.allowAutonomousCombat, mech);
        if (mech) {
            EXPECT_EQ(player->detectedEntities().size(), Enemies().size());
        }
    }
    // The empty reference takes him off the mount before the level is torn down.
    player->currentMount = Ref<BaseMount>();
}

using ClearFriendlyNonStackCombatUnitsCommandTest = CombatLevel;

// Only a friendly unit in no stack goes: not the player, a stretcher bearer, a wounded
// soldier, a stacked one or an enemy.
TEST_F(ClearFriendlyNonStackCombatUnitsCommandTest, OnlyFriendlyUnitsOutsideTheStacksGo) {
    const auto wounded = AddUnit(PoolKey::Solider_Rifle_F, {2, 0, 2});
    wounded->markedAsInjured = true;
    // Each row pairs a unit with whether it must survive. The wounded, stacked and stray soldiers
    // share one pool key, so only the injury mark and the stack can set the first two apart from
    // the one that goes.
    const struct {
        const char* kind;
        std::shared_ptr<UnitVo> unit;
        bool stays;
    } cases[] = {
        {"player", Get<IRuntimeUnitModel>()->GetPlayer(), true},
        {"stretcher bearer", AddUnit(PoolKey::Solider_LifeSaver_F, {4, 0, 4}), true},
        {"wounded", wounded, true},
        {"stacked", AddStacked(BuildingType::SOLIDER_STACK), true},
        {"stray", AddUnit(PoolKey::Solider_Rifle_F, {6, 0, 6}), false},
        {"enemy", AddEnemy({30, 0, 30}), true},
    };
    // Guards the second row: with another unit type it would no longer test the exception for
    // stretcher bearers.
    ASSERT_EQ(cases[1].unit->unitType, UnitType::LIFE_SAVER);
    Level()->commandBinder->RunCommand<ClearFriendlyNonStackCombatUnitsCommand>();
    for (const auto& c : cases) {
        // The table holds shared pointers, so a removed unit's id can still be read here to look
        // it up.
        EXPECT_EQ(Get<IRuntimeUnitModel>()->FindUnitById(c.unit->id) != nullptr, c.stays) << c.kind;
    }
}

}  // namespace
}  // namespace sv::test
