/*
 * Plays out a boss's fight step by step, following two kinds of evidence: projectiles collected
 * from his spawn event, and camera impulses, which mark the moment his melee wave lands. Setup
 * registers the weapon rows and templates, then spawns and arms him, and enemies are placed into
 * his vicinity by hand. Some tests let him fight on his own, which needs his target, his ranges
 * and his wave timer to agree; others set the target and start the wave directly. Time passes
 * through the frame helpers, which step the engine before ticking the boss.
 */
#include "game/entities/units/BossSolider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/entities/templates/SoldierTemplates.h"
#include "game/entities/templates/ExtraUnitTemplates.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/entities/vehicles/VehicleRigs.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/game/entities/PlayerTest.h"

namespace sv {
namespace {

constexpr WeaponType kRockets = WeaponType::HELICOPTER_ROCKET;

// A boss from his real template facing rifle soldiers and a tank, ticked as the unit manager
// ticks them.
class BossSoliderTest : public BattlefieldTest {
protected:
    // The order matters: the base resets the world, then come the weapon rows and templates, and
    // last the boss who needs them. Impulses are held statically, so a blast from an earlier test
    // would be counted if they were not cleared.
    void SetUp() override {
        BattlefieldTest::SetUp();
        ImpulseSource::ClearImpulses();
        rifle = AddWeaponRow(WeaponType::MAUSER_RIFLE, 1.0f, 10.0f);
        rockets = AddWeaponRow(kRockets, 2.0f, 30.0f);
        // Set on the shared row before the boss is spawned; the rocket test expects to find it on
        // the projectile.
        rockets->useArc = true;
        RegisterTemplate("MAUSER_RIFLE", [](GameObject& go) {
            go.AddComponent<MauserWeapon>()->weaponType = WeaponType::MAUSER_RIFLE;
        });
        RegisterTemplate("Boss_1", [](GameObject& go) {
            ObjectBuilder root(go);
            ExtraUnitTemplates::BuildBoss(root, 0);
        }, 1);
        RegisterTemplate("Solider_Rifle_F", [](GameObject& go) {
            ObjectBuilder root(go);
            BuildFootSoldier(root, {0, {3.4f}});
        }, 4);
        RegisterTemplate("Tank_1_F", [](GameObject& go) {
            ObjectBuilder root(go);
            VehicleRigs::BuildTank(root, 0);
        }, 1);
        RegisterTemplate("PlayerPrefab", [](GameObject& go) {
            ObjectBuilder root(go);
            BuildPlayerSoldier(root);
        }, 1);
        boss = static_cast<BossSolider*>(Spawn(PoolKey::Boss_1, 1, {}, {1000}));
        Arm(boss);
        for (AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_AIM, AIFlags::CAN_ATTACK}) {
            boss->aiFeatures.SetFlag(flag, true);
        }
        // Lies between the rifle's range of 10 and the rockets' 30, so a target can be seen while
        // still out of rifle range.
        boss->unitVo()->unitStatsVo.detectRange = 20.0f;
        boss->SpawnProjectile.Add([this](const ProjectileSpawnArgsVo& shot) { shots.push_back(shot); });
        // The boss is the sole unit ticked. Enemies get no ticks, so they neither walk nor shoot,
        // though the engine step can still move them when they are thrown.
        ticked.push_back(boss);
    }

    // The record is filled in first and the unit told afterwards, because the notice is what makes
    // it act on the changed values.
    void Arm(CombatUnit* unit) {
        unit->unitVo()->isCombatUnit = true;
        unit->unitVo()->weaponType = WeaponType::MAUSER_RIFLE;
        unit->OnUnitVoUpdated();
    }

    // A friendly soldier the boss may fight, standing still.
    CombatUnit* Enemy(const Vector3& at, PoolKey key = PoolKey::Solider_Rifle_F) {
        auto* unit = static_cast<CombatUnit*>(Spawn(key, 0, {at}, {100}));
        Arm(unit);
        unit->aiFeatures.SetFlag(AIFlags::CAN_MOVE_FOR_COMBAT, true);
        // Makes the unit known to the boss without waiting for detection, so the boss must already
        // be spawned.
        boss->AddUnitToVicinity(unit);
        return unit;
    }

    // The whole engine step runs first, then the update ticks, then the late ticks, so a late tick
    // sees the results of the updates in the same frame.
    void Frame(float dt = 1.0f / 60.0f) {
        Engine::Step(dt);
        for (BaseUnitMono* unit : ticked) {
            unit->UpdateTick();
        }
        for (BaseUnitMono* unit : ticked) {
            unit->LateUpdateTick();
        }
    }
    void Frames(float seconds) {
        // The added half rounds to the nearest frame; plain truncation could lose one when a
        // product such as 7.9 * 60 falls just below 474.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            Frame();
        }
    }
    static std::vector<float> BlastTimes() {
        std::vector<float> times;
        for (const ImpulseSource::Impulse& impulse : ImpulseSource::impulses()) {
            times.push_back(impulse.time);
        }
        return times;
    }
    std::size_t RocketShots() const {
        return static_cast<std::size_t>(std::count_if(shots.begin(), shots.end(), [](const auto& shot) {
            return shot.weaponType == kRockets;
        }));
    }

    std::shared_ptr<WeaponVo> rifle;
    std::shared_ptr<WeaponVo> rockets;
    BossSolider* boss = nullptr;
    std::vector<BaseUnitMono*> ticked;
    std::vector<ProjectileSpawnArgsVo> shots;
};

// The reset starts the 8 s delay; without it the first wave would come as soon as he has a target.
// The wave then starts near 8 s and lands near 9.25 s. The test runs 19.9 s in total, enough for a
// second blast, due by about 18.7 s at the latest.
TEST_F(BossSoliderTest, BlastsOnceTheDelayHasPassedAndThenOneDelayAfterEachBlast) {
    Enemy({0.0f, 0.0f, 5.0f});
    boss->AllowAutonomousCombat(true);
    const float start = Time::time();
    boss->ResetMeleeAttackTimer();
    Frames(7.9f);
    EXPECT_TRUE(BlastTimes().empty()) << "nothing before the delay";
    Frames(12.0f);
    const std::vector<float> blasts = BlastTimes();
    ASSERT_GE(blasts.size(), 2u);
    // The wave starts with the first tick past the delay and lands 1.25 s later.
    EXPECT_NEAR(blasts[0] - start, 8.0f + BossSolider::kBlastAfter, 0.1f);
    // The gap may be 8 s, counted from the start of the wave, or about 9.25 s, counted from its
    // landing. The bounds accept either.
    EXPECT_GE(blasts[1] - blasts[0], 8.0f);
    EXPECT_LT(blasts[1] - blasts[0], 8.0f + BossSolider::kBlastAfter + 0.1f);
}

// Half a second into the wind-up is still before the blast at 1.25 s, so killing him there must
// cancel it. The following 2 s run well past the moment it would have landed.
TEST_F(BossSoliderTest, WindingUpHoldsHimAndABossKilledMeanwhileNeverBlasts) {
    CombatUnit* near = Enemy({0.0f, 0.0f, 3.0f});
    boss->AllowAutonomousCombat(true);
    // The timer was never reset: the first wave comes as soon as he has his target.
    for (int frame = 0; frame < 120 && !boss->isWindingUp(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(boss->isWindingUp());
    EXPECT_TRUE(boss->IsStunned());
    const std::size_t shotsBefore = shots.size();
    Frames(0.5f);
    EXPECT_EQ(shots.size(), shotsBefore) << "no shots while wound up";
    boss->TakeDamage(100000);
    Frames(2.0f);
    EXPECT_TRUE(BlastTimes().empty());
    EXPECT_FALSE(near->IsStunned()) << "nobody pushed";
}

// One enemy stands exactly at the range, one 0.1 beyond it and a tank well inside, so distance and
// kind of unit are checked by the same wave.
TEST_F(BossSoliderTest, TheWavePushesCombatUnitsUpToItsRangeButNeverTanks) {
    CombatUnit* atRange = Enemy({boss->meleeAttackRange, 0.0f, 0.0f});
    CombatUnit* beyond = Enemy({0.0f, 0.0f, boss->meleeAttackRange + 0.1f});
    CombatUnit* tank = Enemy({-3.0f, 0.0f, 0.0f}, PoolKey::Tank_1_F);
    const Vector3 tankAt = tank->transform()->position();
    // Autonomous combat is off here, so the target is given by hand and the wave is started
    // directly.
    boss->SetCurrentTarget(atRange);
    boss->MeleeAttack();
    Frames(BossSolider::kBlastAfter + 0.05f);
    ASSERT_EQ(BlastTimes().size(), 1u);
    EXPECT_TRUE(atRange->IsStunned()) << "the boundary is inside";
    EXPECT_FALSE(beyond->IsStunned());
    EXPECT_FALSE(tank->IsStunned());
    // Gives the push time to carry the soldier more than 4 units outwards.
    Frames(1.5f);
    EXPECT_GT(atRange->transform()->position().x, boss->meleeAttackRange + 4.0f) << "thrown away";
    EXPECT_LT(Vector3::Distance(tank->transform()->position(), tankAt), 0.01f);
}

TEST_F(BossSoliderTest, TheWavePushesThePlayerOnFootButNotWhileHeRides) {
    auto* player = static_cast<PlayerSoldier*>(Enemy({3.0f, 0.0f, 0.0f}, PoolKey::PlayerPrefab));
    boss->SetCurrentTarget(player);
    // The wave asks only whether he rides.
    player->currentMount = GameObject::Create("Horse")->AddComponent<RecordingMount>();
    const Vector3 riding = player->transform()->position();
    boss->MeleeAttack();
    // Waits out the recovery as well as the blast, so that the second call below starts a new wave
    // rather than meeting one still under way.
    Frames(BossSolider::kBlastAfter + BossSolider::kRecoverAfter + 0.1f);
    ASSERT_EQ(BlastTimes().size(), 1u);
    EXPECT_FALSE(player->IsStunned());
    EXPECT_LT(Vector3::Distance(player->transform()->position(), riding), 0.01f);

    player->currentMount = nullptr;
    boss->MeleeAttack();
    Frames(BossSolider::kBlastAfter + 0.05f);
    // Impulses add up over the test, so two means the second wave landed too.
    ASSERT_EQ(BlastTimes().size(), 2u);
    EXPECT_TRUE(player->IsStunned()) << "on foot he is thrown";
}

// At 15 the target is within sight (20) and rocket range (30) but beyond the rifle's 10, so no
// rocket may fly. Moved to 8 it is inside all three, and the same launcher fires.
TEST_F(BossSoliderTest, RocketsFlyOnlyWhileTheTargetIsInTheMainWeaponsRange) {
    CombatUnit* target = Enemy({0.0f, 0.0f, 15.0f});  // seen, in the rockets' reach, not the rifle's
    boss->AllowAutonomousCombat(true);
    // Keeps the wave away for 8 s; the two stretches of 3 s end before a wind-up could hold his
    // fire.
    boss->ResetMeleeAttackTimer();
    Frames(3.0f);
    ASSERT_EQ(boss->currentDetectedTarget(), target);
    EXPECT_EQ(RocketShots(), 0u);
    target->transform()->SetPosition({0.0f, 0.0f, 8.0f});
    Frames(3.0f);
    ASSERT_GE(RocketShots(), 1u);
    const auto rocket = std::find_if(shots.begin(), shots.end(),
                                     [](const auto& shot) { return shot.weaponType == kRockets; });
    EXPECT_EQ(rocket->damage, rockets->damage);
    EXPECT_EQ(rocket->targetAsVector, Vector3(0.0f, 0.0f, 8.0f));
    EXPECT_TRUE(rocket->useArc);
    EXPECT_EQ(rocket->target.get(), target);
}

// The damage boost is noted in the record as 5, yet the rifle shot still carries the row's damage
// of 10. Speed does not change at all.
TEST_F(BossSoliderTest, SpeedAndDamageBoostsPassHimBy) {
    const float speed = boss->speed();
    boss->AddBoosts({UnitBoost::BasicUnitBoost(TroopBoostType::SPEED, 2.0),
                     UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, 5.0)});
    EXPECT_FLOAT_EQ(boss->speed(), speed) << "not a foot soldier";
    EXPECT_EQ(boss->unitVo()->boostedDamage, 5);
    Enemy({0.0f, 0.0f, 6.0f});
    boss->AllowAutonomousCombat(true);
    boss->ResetMeleeAttackTimer();
    Frames(4.0f);
    const auto shot = std::find_if(shots.begin(), shots.end(), [](const auto& s) {
        return s.weaponType == WeaponType::MAUSER_RIFLE;
    });
    ASSERT_NE(shot, shots.end());
    EXPECT_EQ(shot->damage, rifle->damage) << "the weapon's damage alone";
}

// He goes back to the pool 0.5 s into the wave, before it lands. The engine keeps stepping for 2
// s, so a delayed blast left running would still leave its impulse.
TEST_F(BossSoliderTest, AWaveUnderWayEndsWithItsBoss) {
    CombatUnit* near = Enemy({0.0f, 0.0f, 3.0f});
    boss->SetCurrentTarget(near);
    boss->MeleeAttack();
    Frames(0.5f);
    Return(boss);
    // A pooled boss must not be ticked any more.
    ticked.clear();
    Frames(2.0f);
    EXPECT_TRUE(BlastTimes().empty());
    EXPECT_FALSE(near->IsStunned());
}

}  // namespace
}  // namespace sv
