/*
 * Sends units by hand into and out of a leader's aura and checks the marks it leaves on them: a
 * flag, a hit chance multiplier, and boosts to damage and maximum health. A marked unit stays
 * listed in the aura until it is released, which happens on trigger exit, when the aura is
 * disabled or its object switched off, or when the unit goes back to its pool. Listings are
 * counted per enter, so the same unit can be held twice.
 */
#include "game/entities/units/LeaderEffect.h"

#include <gtest/gtest.h>

#include "game/entities/interaction/TriggerUtil.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "tests/game/entities/CombatFixture.h"

namespace sv {
namespace {

class LeaderEffectTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        GameObject* go = GameObject::Create("Aura");
        ObjectBuilder root(*go);
        root.Add<SphereCollider>();
        trigger = &root.Add<TriggerUtil>();
        aura = &root.Add<LeaderEffect>();
        aura->triggerUtil = trigger;
        aura->mainParticle = &root.Child("Main").Add<ParticleSystem>();
        // Called after the trigger and the particle are assigned, so that it finds both in place.
        aura->Awake();
        aura->SetMultiplier(0.5f);
        aura->SetBoosts({UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, 3),
                         UnitBoost::BasicUnitBoost(TroopBoostType::HEALTH, 10)});
    }

    TestCombatUnit* Friend() {
        TestCombatUnit* unit = Soldier(0);
        // The counter is shared by the friends a test makes; a test that checks it should have a
        // single one.
        unit->OnBaseEntityVoUpdated.Add([this] { ++updates; });
        return unit;
    }
    // Calls the trigger's handler directly, so no physics step or real overlap is needed.
    void Enter(CombatUnit* unit) { trigger->OnTriggerEnter(*unit->GetComponent<Collider>()); }
    void Exit(CombatUnit* unit) { trigger->OnTriggerExit(*unit->GetComponent<Collider>()); }
    static bool Marked(CombatUnit* unit, int boostedDamage) {
        return unit->unitVo()->isLeaderEffect && unit->hitChanceMultiplier == 0.5f &&
               unit->unitVo()->boostedDamage == boostedDamage;
    }
    // Maximum health must be back at the plain 100, which shows that the boost of 10 was taken off
    // again.
    static bool Unmarked(CombatUnit* unit) {
        return !unit->unitVo()->isLeaderEffect && unit->hitChanceMultiplier == 0.0f &&
               unit->unitVo()->boostedDamage == 0 && unit->unitVo()->unitStatsVo.maxHealth == 100;
    }

    TriggerUtil* trigger = nullptr;
    LeaderEffect* aura = nullptr;
    int updates = 0;
};

TEST_F(LeaderEffectTest, MarksFriendlySoldiersOnlyAndUnmarksThemOnExit) {
    TestCombatUnit* enemy = Soldier(1);
    TestCombatUnit* player = Soldier(0);
    // He is on the same team as the soldier below; this flag is what keeps him out of the aura.
    player->unitVo()->unitStatsVo.isControlledByPlayer = true;
    Enter(enemy);
    Enter(player);
    EXPECT_TRUE(aura->units().empty());
    EXPECT_TRUE(Unmarked(enemy));

    TestCombatUnit* soldier = Friend();
    Enter(soldier);
    EXPECT_TRUE(Marked(soldier, 3));
    EXPECT_EQ(soldier->unitVo()->unitStatsVo.maxHealth, 110);
    EXPECT_EQ(updates, 1);
    Exit(soldier);
    EXPECT_TRUE(Unmarked(soldier));
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(aura->units().empty());
}

TEST_F(LeaderEffectTest, ADoubleEnterIsReleasedTwice) {
    TestCombatUnit* soldier = Friend();
    Enter(soldier);
    Enter(soldier);
    EXPECT_EQ(aura->units().size(), 2u);
    EXPECT_TRUE(Marked(soldier, 6));
    Exit(soldier);
    // Each release clears the flag; the second listing still holds its boosts.
    EXPECT_EQ(aura->units().size(), 1u);
    // Two enters gave 2 * 3 = 6, and one release takes 3 of it away.
    EXPECT_EQ(soldier->unitVo()->boostedDamage, 3);
    aura->SetEnabled(false);
    EXPECT_TRUE(Unmarked(soldier));
    EXPECT_TRUE(aura->units().empty());
}

TEST_F(LeaderEffectTest, SwitchingTheAuraOffReleasesEveryoneAndSkipsTheDestroyed) {
    std::vector<TestCombatUnit*> squad = {Friend(), Friend(), Friend()};
    for (TestCombatUnit* soldier : squad) {
        Enter(soldier);
    }
    TestCombatUnit* gone = Friend();
    Enter(gone);
    // He is destroyed while still listed, so the release below meets a unit that no longer exists.
    Object::DestroyImmediate(gone->gameObject());

    aura->gameObject()->SetActive(false);
    for (TestCombatUnit* soldier : squad) {
        EXPECT_TRUE(Unmarked(soldier));
    }
    EXPECT_TRUE(aura->units().empty());
}

TEST_F(LeaderEffectTest, AUnitPooledInsideIsReleasedOnItsWayBack) {
    TestCombatUnit* soldier = Friend();
    Enter(soldier);
    // No exit is sent here; the return to the pool has to trigger the release.
    Return(soldier);
    EXPECT_TRUE(Unmarked(soldier));
    EXPECT_TRUE(aura->units().empty());

    // Released once only: switching the aura off later takes nothing more away.
    aura->SetEnabled(false);
    // A second release would show up as a damage boost of -3 and a maximum health of 90.
    EXPECT_TRUE(Unmarked(soldier));
}

TEST_F(LeaderEffectTest, TheRadiusSizesTriggerAndParticle) {
    aura->SetRadius(4.0f);
    EXPECT_FLOAT_EQ(static_cast<SphereCollider*>(trigger->triggerCollider())->radius(), 4.0f);
    // The particle's start size follows the radius at 2.2 to 1: 4 * 2.2 = 8.8.
    EXPECT_FLOAT_EQ(aura->mainParticle->main.startSize, 8.8f);
}

}  // namespace
}  // namespace sv
