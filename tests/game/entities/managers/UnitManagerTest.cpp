/*
 * Drives the unit manager through the signals and frame passes a level would give it, then checks
 * which units it lists, ticks and hands back to the pool. The first fixture uses light units that
 * count their calls, and most of its tests either go through `unitModel` or dispatch on
 * `modelSignals` directly, which skips the model's own bookkeeping. `Idle()` counts pooled
 * objects, so a unit lost or returned twice shows up as a wrong number. The second fixture adds
 * soldiers, a weapon and projectiles on top of the first, and lets two sides fight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "game/entities/managers/UnitManagerView.h"
#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "tests/game/entities/managers/BattleManagersTest.h"

namespace sv {
namespace {

class UnitManagerViewTest : public BattleManagersTest {
protected:
    void SetUp() override {
        BattleManagersTest::SetUp();
        MakeUnitManager();
    }
    // Copies the list in order, so one comparison checks its length, its members and their order
    // together.
    std::vector<BaseUnitMono*> Listed() const {
        std::vector<BaseUnitMono*> listed;
        for (std::size_t i = 0; i < units->unitCount(); ++i) {
            listed.push_back(units->unitAt(i));
        }
        return listed;
    }
};

TEST_F(UnitManagerViewTest, ASpawnedUnitIsBoundPlacedAndTickedTwiceAFrame) {
    TickingUnit* unit = Add(1, {3.0f, 0.0f, 4.0f});
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->unitVo(), unitModel->AllUnits().back());
    EXPECT_EQ(unit->transform()->position(), Vector3(3.0f, 0.0f, 4.0f));
    Frames(3);
    EXPECT_EQ(unit->ticks, 3);
    EXPECT_EQ(unit->lateTicks, 3);
}

TEST_F(UnitManagerViewTest, LoadingTwiceLeavesOnlyTheSecondList) {
    const std::vector first{Record(0), Record(1), Record(1)};
    const std::vector second{Record(0), Record(1)};
    modelSignals->OnUnitsLoaded.Dispatch(first);
    modelSignals->OnUnitsLoaded.Dispatch(second);
    ASSERT_EQ(units->unitCount(), 2u);
    EXPECT_EQ(units->unitAt(0)->unitVo(), second[0]);
    EXPECT_EQ(units->unitAt(1)->unitVo(), second[1]);
    // `Idle()` is 8 when all units are back, so two listed units leave 6. Had the first list kept
    // its three objects, it would be 3.
    EXPECT_EQ(Idle(), 6u) << "the first three went back to the pool";
}

TEST_F(UnitManagerViewTest, EachDeathIsRelayedOnceAlsoOnAReusedObject) {
    auto first = Record(1);
    unitModel->AddUnit(first);
    GameObject* object = first->gameObjectRef.get();
    UnitOf(*first)->TakeDamage(100);
    // The first hit already kills, as the single hit on the reused object further down shows. This
    // one lands on a dead unit and must not add a second entry to `died`.
    UnitOf(*first)->TakeDamage(100);
    ASSERT_EQ(died.size(), 1u);
    EXPECT_EQ(died[0], first);

    unitModel->RemoveUnit(first);
    // The pool hands an object out again only after the others: take records until it comes.
    std::shared_ptr<UnitVo> reused;
    // Records taken in earlier rounds stay in the model, so their objects remain in use and each
    // round has to draw a different one.
    for (int i = 0; i < 8 && reused == nullptr; ++i) {
        auto next = Record(1);
        unitModel->AddUnit(next);
        if (next->gameObjectRef.get() == object) {
            reused = next;
        }
    }
    ASSERT_NE(reused, nullptr);
    UnitOf(*reused)->TakeDamage(100);
    ASSERT_EQ(died.size(), 2u);
    EXPECT_EQ(died[1], reused);
}

TEST_F(UnitManagerViewTest, AnUpdateReachesTheUnitOfTheSameIdOnly) {
    TickingUnit* unit = Add(0);
    // The copy keeps the id but is a separate record with no object, so neither pointer equality
    // nor `gameObjectRef` can lead to the unit.
    auto copy = std::make_shared<UnitVo>(*unit->unitVo());
    copy->gameObjectRef = nullptr;
    modelSignals->OnUnitUpdated.Dispatch(copy);
    EXPECT_EQ(unit->voUpdates, 1);
    modelSignals->OnUnitUpdated.Dispatch(Record(0));
    EXPECT_EQ(unit->voUpdates, 1);
}

// A record that is not listed may still point at a listed unit's object: giving that back
// would pool a unit that is still fighting.
TEST_F(UnitManagerViewTest, ARemovalReturnsOnlyAListedUnitsObject) {
    TickingUnit* unit = Add(0);
    const std::size_t idle = Idle();
    auto stranger = Record(0);
    stranger->gameObjectRef = unit->gameObject();
    modelSignals->OnUnitRemoved.Dispatch(stranger);
    EXPECT_EQ(Idle(), idle);
    EXPECT_TRUE(unit->gameObject()->activeSelf());

    // Held by value before the removal, because the same record is dispatched again after its unit
    // has gone back.
    const auto vo = unit->unitVo();
    modelSignals->OnUnitRemoved.Dispatch(vo);
    EXPECT_EQ(Idle(), idle + 1);
    // The count goes from `idle` to `idle + 1` on the removal and back to `idle` here. Following
    // the stale record's object reference now could pool the object that `next` is using.
    TickingUnit* next = Add(0);  // may well be handed the same object
    modelSignals->OnUnitRemoved.Dispatch(vo);
    EXPECT_EQ(Idle(), idle) << "a record removed twice returns nothing";
    EXPECT_EQ(Listed(), std::vector<BaseUnitMono*>{next});
}

TEST_F(UnitManagerViewTest, ADisabledViewIgnoresTheModelButKeepsTicking) {
    TickingUnit* unit = Add(0);
    // Disabling stops the reaction to load, add and remove signals, while the frame passes go on
    // for the units already listed.
    units->SetEnabled(false);
    modelSignals->OnUnitsLoaded.Dispatch(std::vector{Record(0)});
    modelSignals->OnUnitAdded.Dispatch(Record(0));
    modelSignals->OnUnitRemoved.Dispatch(unit->unitVo());
    EXPECT_EQ(Listed(), std::vector<BaseUnitMono*>{unit});
    Frames(2);
    EXPECT_EQ(unit->ticks, 2);
    EXPECT_EQ(unit->lateTicks, 2);
}

TEST_F(UnitManagerViewTest, AUnitAddedDuringAPassIsFirstTickedNextFrame) {
    TickingUnit* spawner = Add(0);
    TickingUnit* added = nullptr;
    spawner->onTick = [&] {
        // Without this guard the spawner would add another unit on its second tick too, in the
        // next frame.
        if (added == nullptr) {
            added = Add(0);
        }
    };
    Frames(1);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->ticks, 0);
    EXPECT_EQ(added->lateTicks, 1) << "the after-frame pass comes later and sees it";
    Frames(1);
    EXPECT_EQ(added->ticks, 1);
}

TEST_F(UnitManagerViewTest, AUnitRemovedDuringAPassEndsThePassAtTheListsEnd) {
    TickingUnit* first = Add(0);
    TickingUnit* second = Add(0);
    TickingUnit* third = Add(0);
    // The list shrinks from three to two while the pass is at its first entry. A pass that trusted
    // the count from its start would then read past the end.
    first->onTick = [&] { unitModel->RemoveUnit(second->unitVo()); };
    Frames(1);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(third->lateTicks, 1);
    EXPECT_EQ(units->unitCount(), 2u);
}

// Both managers over real soldiers, as in a level.
class UnitManagerMediatorTest : public UnitManagerViewTest {
protected:
    void SetUp() override {
        UnitManagerViewTest::SetUp();
        for (const auto& [key, team] :
             {std::pair{"Solider_Rifle_F", 0}, std::pair{"Solider_Rifle_E", 1}}) {
            RegisterTemplate(
                key,
                [team](GameObject& go) {
                    ObjectBuilder root(go);
                    BuildFootSoldier(root, {team, {3.4f, 3.6f, 3.8f}});
                },
                5);
        }
        AddWeaponRow(WeaponType::MAUSER_RIFLE, 0.5f, 12.0f);
        RegisterTemplate(
            "MAUSER_RIFLE",
            [](GameObject& go) {
                go.AddComponent<MauserWeapon>()->weaponType = WeaponType::MAUSER_RIFLE;
            },
            8);
        MakeProjectileManager();
        // Dispatched last, so that listeners find the templates, the weapon row and the projectile
        // manager in place.
        levelSignals->LevelStart.Dispatch();
    }

    // Needs the unit manager enabled and listening: adding the record is what fills
    // `gameObjectRef`, which is read right afterwards. The pool key has to be set before that,
    // since it picks the soldier template for the team.
    FootSolider* Soldier(std::int32_t team, const Vector3& at, std::int32_t health) {
        auto vo = Record(team, at, health);
        vo->poolKey = team == 0 ? PoolKey::Solider_Rifle_F : PoolKey::Solider_Rifle_E;
        vo->isCombatUnit = true;
        vo->weaponType = WeaponType::MAUSER_RIFLE;
        unitModel->AddUnit(vo);
        auto* soldier = vo->gameObjectRef->GetComponent<FootSolider>();
        soldier->OnUnitVoUpdated();
        return soldier;
    }
    // What the combat commands do: enemies in the vicinity, leave to fight.
    static void Engage(const std::vector<FootSolider*>& side,
                       const std::vector<FootSolider*>& enemies) {
        // Arms one side only, so a battle takes two calls with the arguments swapped. Enemies and
        // flags are set before combat is allowed, so a soldier never starts without them.
        for (FootSolider* soldier : side) {
            soldier->AddUnitsToVicinity(enemies);
            for (AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_AIM, AIFlags::CAN_ATTACK,
                                 AIFlags::CAN_MOVE_FOR_COMBAT}) {
                soldier->aiFeatures.SetFlag(flag, true);
            }
            soldier->AllowAutonomousCombat(true);
        }
    }
};

TEST_F(UnitManagerMediatorTest, FiveStrongSoldiersBeatThreeWithinAMinute) {
    std::vector<FootSolider*> strong;
    std::vector<FootSolider*> weak;
    for (int i = 0; i < 5; ++i) {
        strong.push_back(Soldier(0, {static_cast<float>(i) * 2.0f - 4.0f, 0.0f, 0.0f}, 1000));
    }
    for (int i = 0; i < 3; ++i) {
        weak.push_back(Soldier(1, {static_cast<float>(i) * 2.0f - 2.0f, 0.0f, 14.0f}, 100));
    }
    Engage(strong, weak);
    Engage(weak, strong);
    // Caps the fight at 3600 frames of 1/60 s, which is one minute, and stops early at the third
    // death.
    for (int frame = 0; frame < 60 * 60 && died.size() < weak.size(); ++frame) {
        Engine::Step(1.0f / 60.0f);
    }
    ASSERT_EQ(died.size(), 3u);
    for (const FootSolider* soldier : weak) {
        EXPECT_TRUE(soldier->isDead());
        // `died` takes deaths from both teams. Three entries in total, with each weak soldier
        // found once, leave no room for a strong one or a repeat.
        EXPECT_EQ(std::count(died.begin(), died.end(), soldier->unitVo()), 1);
    }
    for (const FootSolider* soldier : strong) {
        EXPECT_FALSE(soldier->isDead());
    }
}

TEST_F(UnitManagerMediatorTest, RemovalGivesEveryUnitBackAndStopsListening) {
    Add(0);
    Add(1);
    // Disabled first, to show that removing the mediators still returns the units of a disabled
    // view.
    units->SetEnabled(false);
    RemoveMediators();
    EXPECT_EQ(Idle(), 8u);
    EXPECT_EQ(units->unitCount(), 0u);
    // Enabled again so that the disabled state cannot be what ignores the next signal; the count
    // stays 0 because nothing listens any more.
    units->SetEnabled(true);
    modelSignals->OnUnitAdded.Dispatch(Record(0));
    EXPECT_EQ(units->unitCount(), 0u);
}

}  // namespace
}  // namespace sv
