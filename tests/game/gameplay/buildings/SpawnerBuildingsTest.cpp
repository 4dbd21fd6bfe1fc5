/*
 * Exercises when spawner buildings make units, what those units carry and which stack they join. A
 * test puts a building into a state through Raise, lastSpawnTime or a filled stack, lets frames
 * pass, and reads the `spawned` list that the base fixture fills from the spawn signal. Production
 * happens during a frame, so a change shows only after Step or RunFor. Clearing `spawned` just
 * before the stretch being measured keeps earlier units out of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/data/models/IPlayerModel.h"
#include "game/entities/animation/EffectScripts.h"
#include "game/entities/units/CombatUnit.h"
#include "game/gameplay/buildings/AddUnitToStackCommand.h"
#include "platform/engine/Time.h"
#include "platform/engine/effects/Shapes.h"
#include "tests/game/gameplay/buildings/ProductionLevel.h"

namespace sv::test {
namespace {

constexpr auto TENT = BuildingType::TENT;
constexpr auto TENT_2 = BuildingType::TENT_2;
constexpr auto HANGAR = BuildingType::TANK_HANGAR;

class SpawnerBuildingsTest : public ProductionLevel {
protected:
    // Where the bar of the spawner's level stands.
    float BarFill(BuildingType type) {
        // The bars are indexed by building level with no range check, so the current level must
        // have an entry in the list.
        SpawnerHqBuildingMono& view = SpawnerView(type);
        const auto level = static_cast<std::size_t>(Spawner(type)->buildingStatsVo.buildingLevel);
        return view.spawnProgressRenderers[level]->GetComponent<Rectangle>()->FillLinearStart.y;
    }
    // Gives the length of the list when the building is not in it.
    std::ptrdiff_t ListIndex(BuildingType type) const {
        const auto& all = Get<IRuntimeHqModel>()->AllHqBuildings();
        return std::find(all.begin(), all.end(), Building(type)) - all.begin();
    }
    std::shared_ptr<UnitVo> LastUnit() const { return Get<IRuntimeUnitModel>()->AllUnits().back(); }
};

TEST_F(SpawnerBuildingsTest, TwoDueTentsSpawnOneAFrameTheEarlierInTheListFirst) {
    Raise(Spawner(TENT), 1);
    Raise(Spawner(TENT_2), 1);
    // The expected order is read from the runtime list, so the test holds whichever tent the data
    // places first.
    const BuildingType first = ListIndex(TENT) < ListIndex(TENT_2) ? TENT : TENT_2;
    const BuildingType second = first == TENT ? TENT_2 : TENT;
    Step();
    EXPECT_EQ(spawned, std::vector<BuildingType>{first});
    Step();
    EXPECT_EQ(spawned, (std::vector<BuildingType>{first, second}));
    EXPECT_EQ(Stacked(BuildingType::SOLIDER_STACK), 2u);
}

TEST_F(SpawnerBuildingsTest, AFullStackHoldsOnlyTheBuildingsThatFeedIt) {
    struct Case {
        const char* what;
        BuildingType fullStack;
        BuildingType held;
        BuildingType going;
    };
    const Case cases[] = {
        {"soldiers full: the hangar goes on", BuildingType::SOLIDER_STACK, TENT, HANGAR},
        {"tanks full: the tent goes on", BuildingType::TANK_STACK, HANGAR, TENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Get<IUnitStackModel>()->RemoveAllUnits();
        Raise(Spawner(TENT), 1);
        Raise(Spawner(HANGAR), 1);
        // No frame may pass between Raise and this line: both buildings are due, and the one to be
        // held would make a unit before its stack is full.
        FillStack(c.fullStack);
        const float heldBar = BarFill(c.held);
        spawned.clear();
        RunFor(1.0f);
        EXPECT_EQ(spawned, std::vector<BuildingType>{c.going});
        EXPECT_FLOAT_EQ(BarFill(c.held), heldBar) << "a held building's bar is not refreshed";

        // Its clock kept running: the first frame with a free slot it makes its unit.
        Get<IUnitStackModel>()->RemoveAllUnits();
        spawned.clear();
        // The other building made its unit less than a second or so ago and is still inside its
        // interval, so one frame brings the held one alone.
        Step();
        EXPECT_EQ(spawned, std::vector<BuildingType>{c.held});
    }
}

TEST_F(SpawnerBuildingsTest, AFightDoesNotCountTowardsTheInterval) {
    const auto tent = Spawner(TENT);
    Raise(tent, 1);
    Step();  // the first unit
    const float interval = SpawnerView(TENT).GetSpawnInterval();
    // Set after the first unit, whose making restarts the clock.
    tent->lastSpawnTime = Time::time() - (interval - 2.0f);  // 2 s left
    const float before = tent->lastSpawnTime;
    spawned.clear();
    BeginFight();
    RunFor(30.0f);
    EndFight();
    EXPECT_TRUE(spawned.empty()) << "nothing is made during a fight";
    // The fight moves the last spawn forward by its own length, so the 2 s left before it are
    // still left after it. The tolerance allows a frame at either end.
    EXPECT_NEAR(tent->lastSpawnTime - before, 30.0f, 2 * kStep);
    // 1.9 s fall just short of the remaining 2 s, and the next 0.2 s carry the clock to 2.1 s.
    RunFor(1.9f);
    EXPECT_TRUE(spawned.empty());
    RunFor(0.2f);
    EXPECT_EQ(spawned, std::vector<BuildingType>{TENT});
}

TEST_F(SpawnerBuildingsTest, NothingIsMadeWithoutLivingEnemiesOrBeforeTheFirstLevel) {
    const auto tent = Spawner(TENT);
    Raise(tent, 0);
    // Makes the tent long overdue, so that level 0 is what holds it back and not the interval.
    tent->lastSpawnTime = -100.0f;
    RunFor(0.5f);
    EXPECT_TRUE(spawned.empty()) << "a tent at level 0";

    Raise(tent, 1);
    const std::int32_t enemies = LevelData().enemyUnitCount;
    LevelData().killedEnemyUnitCount = enemies;
    RunFor(0.5f);
    EXPECT_TRUE(spawned.empty()) << "every enemy dead";
    // The tent stayed due while no enemy was alive, so it makes its unit on the very next frame.
    LevelData().killedEnemyUnitCount = 0;
    Step();
    EXPECT_EQ(spawned, std::vector<BuildingType>{TENT});
}

TEST_F(SpawnerBuildingsTest, AnUpgradedTentSpawnsOnTheNextIdleFrame) {
    const auto tent = Spawner(TENT);
    Raise(tent, 1);
    Step();
    spawned.clear();
    // Without this frame the test could not tell a spawn caused by the upgrade from one that was
    // due anyway.
    Step();
    ASSERT_TRUE(spawned.empty()) << "its interval has just begun";
    Raise(tent, 2);
    Step();
    EXPECT_EQ(spawned, std::vector<BuildingType>{TENT});
}

TEST_F(SpawnerBuildingsTest, TheChoiceOverridesLevelAndWeaponAndBoostsOnlyWithAWeapon) {
    struct Case {
        const char* what;
        std::int32_t overrideLevel;
        WeaponType overrideWeapon;
        std::int32_t level;
        bool boosted;
    };
    const auto templateVo = std::dynamic_pointer_cast<UnitVo>(
        Get<IEntityDataModel>()->GetDataFor(PoolKey::Solider_Rifle_F));
    const Case cases[] = {
        {"no overrides keep the template", 0, WeaponType::NONE, templateVo->unitStatsVo.unitLevel,
         false},
        {"level only: no boosts", 2, WeaponType::NONE, 2, false},
        {"a weapon brings the boosts", 3, WeaponType::AK, 3, true},
    };
    const auto tent = Spawner(TENT);
    SpawnerHqBuildingMono& view = SpawnerView(TENT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the tent due again for each case, so a single Step yields exactly one unit.
        Raise(tent, 1);
        // Group 1 serves building level 1. The reference changes the tent's own record, so both
        // overrides are written in each case, even when they are 0 and NONE.
        SpawnerUnitData& entry = tent->entitiesToSpawn[1].units[0];
        entry.overrideUnitLevel = c.overrideLevel;
        entry.overrideWeaponType = c.overrideWeapon;
        // The same boost is on offer in each case; whether the unit stores it depends on the
        // weapon override alone.
        view.activeUnitBoostList = {UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, 3.0)};
        spawned.clear();
        Step();
        ASSERT_EQ(spawned.size(), 1u);
        const auto unit = LastUnit();
        EXPECT_EQ(unit->unitStatsVo.unitLevel, c.level);
        EXPECT_EQ(unit->weaponType,
                  c.overrideWeapon == WeaponType::NONE ? templateVo->weaponType : c.overrideWeapon);
        EXPECT_EQ(unit->gameObjectRef->GetComponent<CombatUnit>()->storedBoosts().size(),
                  c.boosted ? 1u : 0u);
    }
    EXPECT_EQ(templateVo->unitStatsVo.unitLevel, 0) << "the template itself never changes";
}

TEST_F(SpawnerBuildingsTest, StacksKeepTheirSlotsAndFollowRankAndHangar) {
    Raise(Spawner(TENT), 1);
    Step();
    const auto unit = LastUnit();
    // A reference to the model's own list, so the second add would show in its size.
    const auto& stack = *Get<IUnitStackModel>()->GetAllUnitsIn(Building(BuildingType::SOLIDER_STACK)->id);
    ASSERT_EQ(stack.size(), 1u);
    Get<IMVCCommandBinder>()->RunCommand<AddUnitToStackCommand>(unit);
    EXPECT_EQ(stack.size(), 1u) << "a unit added twice keeps its slot";

    const auto soldiers = Stack(BuildingType::SOLIDER_STACK);
    // Rank 9 is stored as the level unchanged; the clamping happens later, when the capacity is
    // looked up.
    for (const std::int32_t rank : {2, 3, 9}) {
        Get<IPlayerModel>()->SetPlayerRankIndex(rank);
        Get<GameplaySignals>()->OnRankUpgraded.Dispatch();
        EXPECT_EQ(soldiers->buildingStatsVo.buildingLevel, rank);
    }
    EXPECT_EQ(soldiers->GetUnitCountLevelClamped(), soldiers->maxUnitCountLevels.back())
        << "a rank past the table takes its last capacity";

    const auto hangar = Spawner(HANGAR);
    const auto tanks = Stack(BuildingType::TANK_STACK);
    struct Case {
        std::int32_t hangarLevel;
        std::int32_t stackLevel;
    };
    // The stack stays one level behind the hangar and does not go below 0: hangar 2 gives 1, while
    // 1 and 0 both give 0. The closing 0 shows that it also follows the hangar down.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.hangarLevel);
        hangar->buildingStatsVo.buildingLevel = c.hangarLevel;
        // Unlike Raise, this announces the level alone, and the stack's level has changed by the
        // time the dispatch returns.
        Get<ModelSignals>()->OnHqBuildingLevelUpdated.Dispatch(hangar);
        EXPECT_EQ(tanks->buildingStatsVo.buildingLevel, c.stackLevel);
    }
}

}  // namespace
}  // namespace sv::test
