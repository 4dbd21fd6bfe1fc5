/*
 * Checks how combat units choose a target, decide when to choose again, measure their ranges, gain
 * and lose boosts, get pushed back, and clean up when they return to the pool. Target tests fill a
 * seeker's vicinity and then ask it for the closest valid unit. Range and boost tests register a
 * weapon before they spawn its holder, and read weapon boosts from the row that the weapons of one
 * type share. Tests that depend on time step the engine by hand, so their tolerances follow from
 * the frame length.
 */
#include "game/entities/units/CombatUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/LayerMask.h"
#include "tests/game/entities/CombatFixture.h"

namespace sv {
namespace {

class CombatUnitTest : public CombatTest {
protected:
    // An enemy that is a threat and has been ordered to fight, unless told otherwise.
    TestCombatUnit* Enemy(const Vector3& at) {
        // Seekers are spawned on team 0, so team 1 makes this unit hostile. It also needs both
        // settings below, since the search passes over a unit that lacks either one.
        TestCombatUnit* unit = Soldier(1, at);
        unit->unitVo()->isCombatUnit = true;
        unit->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
        return unit;
    }
    // Refers into the record bound at the moment of the call, so take it again after SetVo binds
    // another.
    static UnitStatsVo& Stats(CombatUnit* unit) { return unit->unitVo()->unitStatsVo; }
};

// The defaults describe a foot soldier that is a valid target. The table fills the fields by
// position, so a new field belongs at the end, or the existing rows change meaning.
struct Candidate {
    Vector3 at;
    bool helicopter = false;
    bool player = false;
    bool threat = true;
    bool orderedToFight = true;
    // Belongs to the candidate, not the seeker: it makes a player eligible even when the seeker
    // does not prioritize players.
    bool engagesNonThreats = false;
};

struct TargetCase {
    const char* name;
    // Goes to the seeker, while the flags in Candidate go to the units around it.
    bool prioritizePlayer;
    std::vector<Candidate> candidates;
    int chosen;  // index into candidates, -1 for none
};

TEST_F(CombatUnitTest, TargetChoiceTable) {
    // 24 lies between the two limits: beyond the 15 for a soldier, within the 25 for a helicopter.
    const Vector3 x24{24.0f, 0.0f, 0.0f};
    const std::vector<TargetCase> cases = {
        {"a helicopter 24 away is within 15 + 10", false, {{x24, true}}, 0},
        {"a soldier 24 away is not", false, {{x24}}, -1},
        {"ties keep the first met", false, {{{0, 0, 5}}, {{5, 0, 0}}}, 0},
        {"the closer of two", false, {{{0, 0, 8}}, {{5, 0, 0}}}, 1},
        {"the player is taken at once when prioritized",
         true,
         {{{2, 0, 0}}, {{9, 0, 0}, false, true}},
         1},
        {"the player is skipped when not prioritized", false, {{{9, 0, 0}, false, true}}, -1},
        {"unless he can engage non-threats",
         false,
         {{{9, 0, 0}, false, true, true, true, true}},
         0},
        {"an enemy not ordered to fight is left alone",
         false,
         {{{3, 0, 0}, false, false, true, false}},
         -1},
        {"a non-threat is skipped", false, {{{3, 0, 0}, false, false, false}}, -1},
    };
    for (const TargetCase& c : cases) {
        TestCombatUnit* seeker = Soldier(0);
        seeker->aiFeatures.prioritizePlayer = c.prioritizePlayer;
        std::vector<BaseUnitMono*> spawned;
        for (const Candidate& candidate : c.candidates) {
            TestCombatUnit* unit = Enemy(candidate.at);
            // Each field is written even when it keeps its default, so a case does not depend on
            // what a pooled unit carried before.
            UnitVo& vo = *unit->unitVo();
            vo.unitType = candidate.helicopter ? UnitType::HELICOPTER : UnitType::FOOT_SOLIDER;
            vo.unitStatsVo.isControlledByPlayer = candidate.player;
            vo.isCombatUnit = candidate.threat;
            vo.canEngageNonThreatUnits = candidate.engagesNonThreats;
            unit->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, candidate.orderedToFight);
            // Keeps the order of the candidates, which both the expected index and the tie rule
            // rely on.
            spawned.push_back(unit);
        }
        seeker->AddUnitsToVicinity(spawned);
        seeker->AddUnitToVicinity(seeker);  // never itself

        BaseUnitMono* closest = nullptr;
        const bool found = seeker->FindClosestTarget(closest);
        EXPECT_EQ(found, c.chosen >= 0) << c.name;
        EXPECT_EQ(closest, c.chosen >= 0 ? spawned[static_cast<std::size_t>(c.chosen)] : nullptr)
            << c.name;

        // The units go back to the pool so that none of them stands on the field during the next
        // case.
        Return(seeker);
        for (BaseUnitMono* unit : spawned) {
            Return(unit);
        }
    }
}

TEST_F(CombatUnitTest, DeadAndFriendlyCandidatesAreSkipped) {
    TestCombatUnit* seeker = Soldier(0);
    TestCombatUnit* friendly = Soldier(0, {1, 0, 0});
    friendly->unitVo()->isCombatUnit = true;
    TestCombatUnit* dead = Enemy({2, 0, 0});
    // Far more than the default health of 100, so one hit kills. The friendly unit at 1 and the
    // dead one at 2 are both nearer than the living enemy at 6, so distance alone would give the
    // wrong answer.
    dead->TakeDamage(1000);
    TestCombatUnit* alive = Enemy({6, 0, 0});
    seeker->AddUnitsToVicinity(std::vector<CombatUnit*>{friendly, dead, alive});
    BaseUnitMono* closest = nullptr;
    EXPECT_TRUE(seeker->FindClosestTarget(closest));
    EXPECT_EQ(closest, alive);
}

// The search reads the units near the seeker, wherever the vicinity put them: among equals the
// earlier in the vicinity still wins, and a unit moved by hand is found where it now stands.
TEST_F(CombatUnitTest, TheSearchKeepsTheVicinitysOrderAndSeesUnitsWhereTheyStand) {
    TestCombatUnit* seeker = Soldier(0);
    TestCombatUnit* east = Enemy({5, 0, 0});
    TestCombatUnit* west = Enemy({-5, 0, 0});
    // 40 is beyond the detect range, so this unit plays no part until it is moved closer.
    TestCombatUnit* far = Enemy({40, 0, 0});
    seeker->AddUnitsToVicinity(std::vector<CombatUnit*>{east, west, far});
    BaseUnitMono* closest = nullptr;
    EXPECT_TRUE(seeker->FindClosestTarget(closest));
    EXPECT_EQ(closest, east);

    // Taken out and added again, the east one now comes last.
    seeker->RemoveUnitFromVicinity(east);
    seeker->AddUnitToVicinity(east);
    EXPECT_TRUE(seeker->FindClosestTarget(closest));
    // Both stand 5 away, so the order decides, and it is now west, far, east.
    EXPECT_EQ(closest, west);

    far->transform()->SetPosition({0, 0, 3});
    EXPECT_TRUE(seeker->FindClosestTarget(closest));
    EXPECT_EQ(closest, far);
    // At 60 it is out of reach again, and with west removed only east is left to find.
    far->transform()->SetPosition({0, 0, 60});
    seeker->RemoveUnitFromVicinity(west);
    EXPECT_TRUE(seeker->FindClosestTarget(closest));
    EXPECT_EQ(closest, east);
}

// The index holds the units of every vicinity: a nearer enemy that only another unit has in
// its vicinity is never chosen, however near.
TEST_F(CombatUnitTest, OnlyTheSeekersOwnVicinityIsSearched) {
    TestCombatUnit* seeker = Soldier(0);
    TestCombatUnit* other = Soldier(0, {1, 0, 0});
    TestCombatUnit* near = Enemy({2, 0, 0});
    TestCombatUnit* farther = Enemy({8, 0, 0});
    other->AddUnitToVicinity(near);
    seeker->AddUnitToVicinity(farther);
    BaseUnitMono* closest = nullptr;
    EXPECT_TRUE(seeker->FindClosestTarget(closest));
    EXPECT_EQ(closest, farther);
    // The enemy passed over above is a valid target for the unit that has it in its vicinity, so
    // only membership kept the seeker from taking it.
    EXPECT_TRUE(other->FindClosestTarget(closest));
    EXPECT_EQ(closest, near);
}

// Runs `step` once from inside a frame's updates, where searches share the frame's binning.
class InFrame : public Behaviour {
public:
    std::function<void()> step;
    void Update() override {
        if (step) {
            step();
            // Clearing the step keeps later frames from repeating it, and lets the test tell from
            // a null that it ran.
            step = nullptr;
        }
    }
};

// Inside a frame the search passes over a side by what the frame's first search saw: a unit
// bound to a record of the other side is seen on its new side at the next search.
TEST_F(CombatUnitTest, AUnitRecordOfTheOtherSideBoundMidFrameIsSeenAtTheNextSearch) {
    TestCombatUnit* seeker = Soldier(0);
    TestCombatUnit* turned = Soldier(0, {3, 0, 0});
    TestCombatUnit* enemy = Enemy({9, 0, 0});
    seeker->AddUnitsToVicinity(std::vector<CombatUnit*>{turned, enemy});
    // A separate copy is bound later through SetVo, so the record seen by the first search keeps
    // its team.
    auto otherSide = std::make_shared<UnitVo>(*turned->unitVo());
    otherSide->team = 1;
    otherSide->isCombatUnit = true;
    // This flag sits on the unit, not on the record, so the new record would not bring it along.
    turned->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
    BaseUnitMono* before = nullptr;
    BaseUnitMono* after = nullptr;
    auto* probe = GameObject::Create("probe")->AddComponent<InFrame>();
    probe->step = [&] {
        // The unit at 3 is still on the seeker's team, so the enemy at 9 is found. This search
        // also sets what the rest of the frame knows about sides. After the switch the unit at 3
        // is hostile and nearer, so the second search must return it.
        seeker->FindClosestTarget(before);
        turned->SetVo(otherSide);
        seeker->FindClosestTarget(after);
    };
    Engine::Step(0.01f);
    ASSERT_EQ(probe->step, nullptr) << "the probe never ran";
    EXPECT_EQ(before, enemy);
    EXPECT_EQ(after, turned);
}

// How long after the last decision a unit next reconsiders its target.
float FirstDecisionAfter(CombatUnit* unit) {
    const float from = Time::time();
    // 200 frames of 0.01 s make 2 s, twice the longest pace, so -1 means that no decision came.
    // The time returned can be late by up to one frame.
    for (int frame = 0; frame < 200; ++frame) {
        Engine::Step(0.01f);
        if (unit->ShouldFindNewTarget()) {
            return Time::time() - from;
        }
    }
    return -1.0f;
}

TEST_F(CombatUnitTest, ReTargetingIsThrottledAtASeededPace) {
    TestCombatUnit* unit = Soldier(0);
    const float first = FirstDecisionAfter(unit);
    // The pace lies between 0.1 and 1 s; the extra 0.011 covers one frame of 0.01 and rounding.
    EXPECT_GE(first, 0.1f - 0.011f);
    EXPECT_LE(first, 1.0f + 0.011f);
    // A true answer restarts the wait, so asking twice in the same frame gives false the second
    // time.
    EXPECT_FALSE(unit->ShouldFindNewTarget()) << "just decided";
    EXPECT_NEAR(FirstDecisionAfter(unit), first, 0.011f);

    // The same seed draws the same pace.
    Random::InitState(kSeed);
    // Must be spawned right after the reseeding, because another random draw in between could give
    // it a different pace.
    TestCombatUnit* twin = Soldier(0);
    FirstDecisionAfter(twin);  // its first decision falls due at once: its clock starts at 0
    EXPECT_NEAR(FirstDecisionAfter(twin), first, 0.011f);
}

TEST_F(CombatUnitTest, WhenToLookForANewTarget) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f, 10.0f);
    TestCombatUnit* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    unit->aiFeatures.SetFlag(AIFlags::CAN_MOVE, true);
    TestCombatUnit* near = Enemy({5, 0, 0});
    // 12 is outside the rifle's range of 10 but inside the detect range of 15, so the unit has to
    // move before it can fire at this target.
    TestCombatUnit* far = Enemy({12, 0, 0});
    unit->AddUnitsToVicinity(std::vector<CombatUnit*>{near, far});
    const auto decide = [&] {
        // One second is the longest pace, so the throttle has run out and the answer depends on
        // the target alone.
        Engine::Step(1.0f);
        return unit->ShouldFindNewTarget();
    };

    EXPECT_TRUE(decide()) << "no target";
    unit->SetCurrentTarget(far);
    // The other enemy is closer, at 5, but on level ground that alone is no reason to switch.
    EXPECT_FALSE(decide()) << "a living threat in detect range";
    unit->aiFeatures.SetFlag(AIFlags::CAN_MOVE, false);
    EXPECT_TRUE(decide()) << "cannot move and out of fire range";
    unit->aiFeatures.SetFlag(AIFlags::CAN_MOVE, true);
    far->unitVo()->unitStatsVo.isControlledByPlayer = true;
    EXPECT_TRUE(decide()) << "a player target when not prioritized";
    unit->aiFeatures.prioritizePlayer = true;
    EXPECT_FALSE(decide());
    far->TakeDamage(1000);
    EXPECT_TRUE(decide()) << "dead";

    // Up high a unit always switches to the closest.
    unit->aiFeatures.prioritizePlayer = false;
    // Both rise by 2, so they stay 5 apart, while the far enemy is now sqrt(144 + 4), about 12.2
    // away. On the ground it was kept as a target despite the closer one; from up here it is not.
    unit->transform()->SetPosition({0, 2, 0});
    near->transform()->SetPosition({5, 2, 0});
    far->Heal(1000);
    far->unitVo()->unitStatsVo.isControlledByPlayer = false;
    unit->SetCurrentTarget(far);
    EXPECT_TRUE(decide());
    unit->SetCurrentTarget(near);
    EXPECT_FALSE(decide());
}

TEST_F(CombatUnitTest, NoWeaponMeansNothingIsInFireRange) {
    TestCombatUnit* unit = Soldier(0);
    // A distance of 1 is well within a rifle's range of 10, so only the missing weapon can explain
    // the refusal.
    unit->SetCurrentTarget(Enemy({1, 0, 0}));
    EXPECT_FALSE(unit->isInFireRange());
}

TEST_F(CombatUnitTest, FireAndDetectRangesGrowForHeightAndHelicopters) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f, 10.0f);
    TestCombatUnit* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    const float range = unit->equippedWeapon()->range();
    // Standing 2 past the weapon's own range, the target is out of reach on the ground but within
    // the 4 that height adds.
    TestCombatUnit* target = Enemy({range + 2.0f, 0, 0});
    unit->SetCurrentTarget(target);
    EXPECT_FALSE(unit->isInFireRange());
    // Both are raised by the same 1.5, so the distance between them does not change and only the
    // height bonus can alter the answer.
    unit->transform()->SetPosition({0, 1.5f, 0});
    target->transform()->SetPosition({range + 2.0f, 1.5f, 0});
    EXPECT_TRUE(unit->isInFireRange()) << "elevated: +4";

    // The offset is negative and still widens the range: 15.5 would fail against 15 but passes
    // against 16.
    Stats(unit).randomOffset = -1.0f;
    target->transform()->SetPosition({15.5f, 1.5f, 0});
    EXPECT_TRUE(unit->isInDetectRange()) << "15 widened by the offset";
    // 25.5 is past the 16 for a soldier but within 16 + 10 for a helicopter.
    target->transform()->SetPosition({25.5f, 1.5f, 0});
    EXPECT_FALSE(unit->isInDetectRange());
    target->unitVo()->unitType = UnitType::HELICOPTER;
    EXPECT_TRUE(unit->isInDetectRange());
}

// --- boosts ---

struct BoostCase {
    TroopBoostType type;
    float value;
};

TEST_F(CombatUnitTest, AddingThenRemovingEachBoostRestoresEveryValue) {
    auto row = RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f, 10.0f);
    row->damageChance = 0.5f;
    row->damageRange = 0.3f;
    // A copy by value, because the boosts edit the row itself and a pointer would show the changed
    // numbers.
    const WeaponVo before = *row;
    TestCombatUnit* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE, {100, 150});
    Stats(unit).SetHealth(70);
    const std::vector<UnitBoost> all = {
        UnitBoost::BasicUnitBoost(TroopBoostType::HEALTH, 20.7),
        UnitBoost::BasicUnitBoost(TroopBoostType::FIRE_DELAY, 0.3),
        UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE_CHANCE, 0.1),
        UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE_RANGE, 1.5),
        UnitBoost::BasicUnitBoost(TroopBoostType::SHOOT_RANGE, 2.0),
        UnitBoost::BasicUnitBoost(TroopBoostType::SPEED, 1.9),
        UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, 5.5),
        UnitBoost::BasicUnitBoost(TroopBoostType::SPAWN_INTERVAL, 3.0),
    };

    unit->SetBoosts(all);
    unit->ApplyBoosts();
    // Health counts in whole numbers, so 20.7 adds 20 to each level. Current health rises by the
    // same 20, from 70 to 90, which keeps the 30 points of damage.
    EXPECT_EQ(Stats(unit).healthLevels, (std::vector<std::int32_t>{120, 170}));
    EXPECT_EQ(Stats(unit).maxHealth, 120);
    EXPECT_EQ(Stats(unit).currentHealth(), 90) << "the damage taken stays";
    // The fire delay boost is subtracted, 1.0 - 0.3, so a larger boost fires faster. The other
    // weapon boosts are added, as in 10 + 2 for the shoot range.
    EXPECT_FLOAT_EQ(row->fireDelay, 0.7f);
    EXPECT_FLOAT_EQ(row->damageChance, 0.6f);
    EXPECT_FLOAT_EQ(row->damageRange, 1.8f);
    EXPECT_FLOAT_EQ(row->shootRange, 12.0f);
    // Speed and damage drop the fraction: 1.9 counts as 1 and 5.5 as 5.
    EXPECT_EQ(unit->speedBoost, 1);
    EXPECT_EQ(unit->unitVo()->boostedDamage, 5);

    // Clearing undoes the effects as well as emptying the list, so current health goes from 90
    // back to 70.
    unit->ClearBoosts();
    EXPECT_TRUE(unit->storedBoosts().empty());
    EXPECT_EQ(Stats(unit).healthLevels, (std::vector<std::int32_t>{100, 150}));
    EXPECT_EQ(Stats(unit).currentHealth(), 70);
    EXPECT_FLOAT_EQ(row->fireDelay, before.fireDelay);
    EXPECT_FLOAT_EQ(row->damageChance, before.damageChance);
    EXPECT_FLOAT_EQ(row->damageRange, before.damageRange);
    EXPECT_FLOAT_EQ(row->shootRange, before.shootRange);
    EXPECT_EQ(unit->speedBoost, 0);
    EXPECT_EQ(unit->unitVo()->boostedDamage, 0);
}

TEST_F(CombatUnitTest, AFireDelayBoostReachesEveryWeaponOfTheType) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f);
    TestCombatUnit* boosted = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    TestCombatUnit* enemy = Soldier(1, {}, WeaponType::MAUSER_RIFLE);
    const std::vector<UnitBoost> faster = {
        UnitBoost::BasicUnitBoost(TroopBoostType::FIRE_DELAY, 0.4)};
    boosted->AddBoosts(faster);
    // The boost went to a unit of the other team, yet this rifle gets 1.0 - 0.4 as well, because
    // both weapons read the one row of their type.
    EXPECT_FLOAT_EQ(enemy->equippedWeapon()->weaponVo->fireDelay, 0.6f);
    boosted->RemoveBoosts(faster);
    EXPECT_FLOAT_EQ(enemy->equippedWeapon()->weaponVo->fireDelay, 1.0f);
}

TEST_F(CombatUnitTest, AWeaponBoostIsUndoneOnTheRecordItChangedAfterASwitch) {
    auto rifle = RegisterWeapon(WeaponType::MAUSER_RIFLE, 1.0f, 10.0f);
    auto ak = RegisterWeapon<AssaultRifleWeapon>(WeaponType::AK, 0.4f, 11.0f);
    TestCombatUnit* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    const std::vector<UnitBoost> reach = {
        UnitBoost::BasicUnitBoost(TroopBoostType::SHOOT_RANGE, 2.0)};
    unit->AddBoosts(reach);
    // The boost has raised the rifle's row to 12. The removal comes with the other weapon in hand
    // and must still take the 2 off the rifle, leaving this weapon's 11 alone.
    Arm(unit, WeaponType::AK);
    unit->RemoveBoosts(reach);
    EXPECT_FLOAT_EQ(rifle->shootRange, 10.0f);
    EXPECT_FLOAT_EQ(ak->shootRange, 11.0f);

    // A removal that was never added acts on the weapon in hand.
    unit->RemoveBoosts(reach);
    // The paired removal is already used up, so this one lowers the current weapon: 11 - 2.
    EXPECT_FLOAT_EQ(ak->shootRange, 9.0f);
    EXPECT_FLOAT_EQ(rifle->shootRange, 10.0f);
}

TEST_F(CombatUnitTest, AHealthRefitNeverKillsOrRevives) {
    const std::vector<UnitBoost> health = {UnitBoost::BasicUnitBoost(TroopBoostType::HEALTH, 20)};
    TestCombatUnit* wounded = Soldier(0);
    Stats(wounded).SetHealth(5);
    wounded->RemoveBoosts(health);  // unpaired: 5 - 20 would be below zero
    EXPECT_EQ(Stats(wounded).maxHealth, 80);
    // Current health stops at 1 instead of -15, so taking a boost away cannot kill.
    EXPECT_EQ(Stats(wounded).currentHealth(), 1);

    TestCombatUnit* dead = Soldier(0);
    dead->TakeDamage(1000);
    dead->AddBoosts(health);
    // Only the maximum grows; a living unit would also gain 20 current health, which here would
    // bring the dead back.
    EXPECT_EQ(Stats(dead).maxHealth, 120);
    EXPECT_TRUE(dead->isDead());
}

TEST_F(CombatUnitTest, WithoutAWeaponTheWeaponBoostsAreSkippedAndTheOthersStillCount) {
    TestCombatUnit* unit = Soldier(0);
    ASSERT_EQ(unit->equippedWeapon(), nullptr);
    const std::int32_t damage = unit->unitVo()->boostedDamage;
    const std::vector<std::int32_t> health = Stats(unit).healthLevels;
    // The two weapon boosts come first, so leaving the loop at the first skip would lose the
    // damage and health boosts behind them.
    const std::vector<UnitBoost> all = {UnitBoost::BasicUnitBoost(TroopBoostType::FIRE_DELAY, 0.3),
                                        UnitBoost::BasicUnitBoost(TroopBoostType::SHOOT_RANGE, 2),
                                        UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, 5.9),
                                        UnitBoost::BasicUnitBoost(TroopBoostType::HEALTH, 10)};
    unit->AddBoosts(all);
    EXPECT_EQ(unit->unitVo()->boostedDamage, damage + 5) << "the whole-number part of 5.9";
    std::vector<std::int32_t> raised = health;
    for (std::int32_t& level : raised) {
        level += 10;
    }
    EXPECT_EQ(Stats(unit).healthLevels, raised);
    unit->RemoveBoosts(all);
    EXPECT_EQ(unit->unitVo()->boostedDamage, damage);
    EXPECT_EQ(Stats(unit).healthLevels, health);
    EXPECT_EQ(unit->equippedWeapon(), nullptr);
}

// --- push-back ---

TEST_F(CombatUnitTest, APushStopsHalfwayToABorderAndStunsUntilItsEndPlusOneAndAHalf) {
    GameObject* border = GameObject::Create("Border");
    border->SetLayer(LayerMask::NameToLayer(CombatUnit::kBorderLayer));
    // Centred at 6.5 and 1 wide, the box has its near face at x = 6.
    border->transform()->SetPosition({6.5f, 1.0f, 0.0f});
    border->AddComponent<BoxCollider>()->SetSize({1.0f, 4.0f, 4.0f});
    TestCombatUnit* unit = Soldier(0);
    Engine::Step(0.02f);
    const float start = Time::time();

    // The full 10 would carry the unit through the border, so it stops at half the measured
    // distance: sqrt(37) / 2, about 3.04.
    unit->PushUnitBack({10.0f, 0.0f, 0.0f}, 1.0f);
    // The border face is 6 along the push and 1 above the unit's feet.
    const float expected = std::sqrt(6.0f * 6.0f + 1.0f) * 0.5f;
    EXPECT_TRUE(unit->IsStunned());
    // The push lasts 1 s and the stun 1.5 s beyond it.
    EXPECT_FLOAT_EQ(unit->stunTimer(), start + 2.5f);
    ASSERT_EQ(unit->pushBacks.size(), 1u);
    EXPECT_TRUE(unit->pushBacks[0].second);
    // Forward points against the push direction, so the unit slides backwards.
    EXPECT_LT(Vector3::Dot(unit->transform()->forward(), Vector3::right()), -0.99f)
        << "faces the push";

    // The push ended at 1 s, so the unit is at rest, but recovery is not due until 1.5 s and only
    // the first call has been noted.
    Engine::StepFrames(66, 60.0f);  // 1.1 s
    EXPECT_NEAR(unit->transform()->position().x, expected, 0.01f);
    EXPECT_NEAR(unit->transform()->position().y, 0.0f, 0.01f);
    EXPECT_EQ(unit->pushBacks.size(), 1u);
    Engine::StepFrames(30, 60.0f);  // 1.6 s
    ASSERT_EQ(unit->pushBacks.size(), 2u);
    EXPECT_FALSE(unit->pushBacks[1].second);
    // The tolerance is a little more than one frame of 1/60 s. Recovery and stun end separately:
    // the unit is still stunned here and stays so until 2.5 s.
    EXPECT_NEAR(unit->pushBacks[1].first - start, 1.5f, 0.02f);
    EXPECT_TRUE(unit->IsStunned());
    Engine::StepFrames(60, 60.0f);  // 2.6 s
    EXPECT_FALSE(unit->IsStunned());
}

TEST_F(CombatUnitTest, APushIsIgnoredWhenDisabledAndEndsWithThePool) {
    TestCombatUnit* unit = Soldier(0);
    unit->SetDisablePushBack(true);
    unit->PushUnitBack({3, 0, 0}, 1.0f);
    EXPECT_FALSE(unit->IsStunned());
    EXPECT_TRUE(unit->pushBacks.empty());

    unit->SetDisablePushBack(false);
    unit->PushUnitBack({3, 0, 0}, 1.0f);
    Return(unit);
    // Two seconds is past the 1.5 s at which recovery would have come, so the missing second entry
    // shows that the return cancelled it.
    Engine::StepFrames(120, 60.0f);
    EXPECT_EQ(unit->pushBacks.size(), 1u) << "no recovery for a pooled unit";
}

TEST_F(CombatUnitTest, AReturnedUnitGivesBackItsWeaponAndEmptiesItsVicinity) {
    RegisterWeapon(WeaponType::MAUSER_RIFLE);
    TestCombatUnit* unit = Soldier(0, {}, WeaponType::MAUSER_RIFLE);
    unit->AddUnitToVicinity(Enemy({1, 0, 0}));
    // One rifle is idle and one is in hand; returning the unit must bring the idle count to 2.
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 1u);
    Return(unit);
    EXPECT_EQ(Idle(WeaponType::MAUSER_RIFLE), 2u);
    EXPECT_TRUE(unit->detectedEntities().empty());
}

}  // namespace
}  // namespace sv
