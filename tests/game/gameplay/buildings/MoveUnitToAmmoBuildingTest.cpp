/*
 * Follows new soldiers as they detour to the ammunition factory for a damage bonus before taking
 * their stack slots. Each spawn is dispatched by hand on the tent's signal, and the factory's
 * pendingCount goes up for a soldier sent to fetch a crate. It comes down again when the detour
 * ends, by pickup or by interruption, so tests wait for zero before they check crates and bonuses.
 * The fixture stops the tent's own production and the pressing of crates, which leaves the detours
 * as the cause of the numbers seen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/vo/AmmoBuildingVo.h"
#include "game/entities/units/FootSolider.h"
#include "game/gameplay/buildings/MoveUnitToAmmoBuildingCommand.h"
#include "tests/game/gameplay/buildings/ProductionLevel.h"

namespace sv::test {
namespace {

// New soldiers of the first tent and the ammunition factory holding crates.
class MoveUnitToAmmoBuildingTest : public ProductionLevel {
protected:
    void SetUp() override {
        ProductionLevel::SetUp();
        ammo = std::dynamic_pointer_cast<AmmoBuildingVo>(Building(BuildingType::AMMO_BUILDING));
        ASSERT_NE(ammo, nullptr);
        Raise(ammo, 2);
        ammo->buildingCurrency = 0;  // no crates pressed meanwhile
        ammo->buildingAmmoCount = 3;
        Raise(Spawner(BuildingType::TENT), 1);
        // Has to follow Raise, which makes the spawner due at once. A last spawn this far in the
        // future keeps the interval from running out during a test.
        Spawner(BuildingType::TENT)->lastSpawnTime = 1e9f;  // the test makes the soldiers
    }

    // Taking the newest unit right after Dispatch works because the signal's listeners create it
    // before the call returns.
    std::shared_ptr<UnitVo> SpawnSoldier() {
        Get<GameplaySignals>()->SpawnerBuildingSpawn.Dispatch(
            Ref<SpawnerHqBuildingMono>(&SpawnerView(BuildingType::TENT)));
        return Get<IRuntimeUnitModel>()->AllUnits().back();
    }
    static Vector3 Destination(const std::shared_ptr<UnitVo>& unit) {
        return unit->gameObjectRef->GetComponent<FootSolider>()->aiFeatures.destination;
    }
    Vector3 AmmoPosition() const { return ammo->gameObjectRef->transform()->position(); }
    // Also true when no detour ever began, so the tests check pendingCount after spawning and
    // before waiting on this.
    bool DetourDone() const { return ammo->pendingCount == 0; }

    std::shared_ptr<AmmoBuildingVo> ammo;
};

TEST_F(MoveUnitToAmmoBuildingTest, OnlyAsManySoldiersFetchAsThereAreFreeCrates) {
    std::vector<std::shared_ptr<UnitVo>> soldiers;
    for (int i = 0; i < 4; ++i) {
        soldiers.push_back(SpawnSoldier());
    }
    EXPECT_EQ(ammo->pendingCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_LT(Vector3::Distance(Destination(soldiers[i]), AmmoPosition()), 0.01f) << i;
    }
    // Slot 3 is the fourth one: the three soldiers still on their way to the factory already count
    // for slots 0 to 2.
    EXPECT_LT(Vector3::Distance(Destination(soldiers[3]),
                                StackView(BuildingType::SOLIDER_STACK).GetStandPointFor(3)),
              0.01f)
        << "the fourth goes straight to its slot";

    soldiers[0]->boostedDamage = 99;  // a bonus from before is replaced, not added to
    ASSERT_TRUE(RunUntil([this] { return DetourDone(); }, 30.0f));
    EXPECT_EQ(ammo->buildingAmmoCount, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(soldiers[i]->boostedDamage, MoveUnitToAmmoBuildingCommand::BoostedDamageFor(2));
    }
    EXPECT_EQ(soldiers[3]->boostedDamage, 0);
    EXPECT_TRUE(RunUntil([this] { return AllOnTheirSlots(BuildingType::SOLIDER_STACK); }, 30.0f));
}

TEST_F(MoveUnitToAmmoBuildingTest, WhatHappensOnTheWayDecidesTheCrate) {
    using OnTheWay = std::function<void(const std::shared_ptr<UnitVo>&)>;
    struct Case {
        const char* what;
        OnTheWay onTheWay;
        std::int32_t crates;  // left after the detour
        std::int32_t bonus;
    };
    // The soldier starts with a bonus of 7 and the factory with 3 crates at level 2. Result 2 and
    // 20 means one crate was taken at the level held on arrival, while 3 and 7 means the
    // reservation was dropped and nothing changed.
    const Case cases[] = {
        {"the factory rises to level 3: its bonus", [this](auto&) { Raise(ammo, 3); }, 2, 20},
        {"a fight begins: no crate, the old bonus",
         [this](auto&) {
             BeginFight();
             Step();
             EndFight();
         },
         3, 7},
        {"the soldier is killed: the crate is free again",
         [](const std::shared_ptr<UnitVo>& unit) {
             unit->gameObjectRef->GetComponent<BaseUnitMono>()->TakeDamage(1'000'000);
         },
         3, 7},
        {"a new section loads",
         [this](auto&) { Get<LevelSignals>()->OnNewSectionLoaded.Dispatch(); }, 3, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one level, and the first leaves 2 crates and a level 3 factory behind,
        // so both are put back each time.
        ammo->buildingAmmoCount = 3;
        Raise(ammo, 2);
        const auto soldier = SpawnSoldier();
        soldier->boostedDamage = 7;
        ASSERT_EQ(ammo->pendingCount, 1);
        // Ten frames put the soldier on the road without letting him arrive.
        Step(10);
        c.onTheWay(soldier);
        ASSERT_TRUE(RunUntil([this] { return DetourDone(); }, 30.0f));
        EXPECT_EQ(ammo->buildingAmmoCount, c.crates);
        EXPECT_EQ(soldier->boostedDamage, c.bonus);
        // The chain went on: the next soldier's detour is decided afresh.
        EXPECT_EQ(Get<IUnitStackModel>()->FindUnitStack(*soldier),
                  Building(BuildingType::SOLIDER_STACK)->id);
    }
}

TEST_F(MoveUnitToAmmoBuildingTest, TanksAndAnUnbuiltFactoryMakeNoDetour) {
    Raise(Spawner(BuildingType::TANK_HANGAR), 1);
    Step();
    EXPECT_EQ(spawned, std::vector<BuildingType>{BuildingType::TANK_HANGAR});
    EXPECT_EQ(ammo->pendingCount, 0) << "a tank";

    // The three crates are still in stock here, so it is the level alone that rules out the
    // detour.
    Raise(ammo, 0);
    SpawnSoldier();
    EXPECT_EQ(ammo->pendingCount, 0) << "a factory at level 0";
}

}  // namespace
}  // namespace sv::test
