/*
 * Fires shots through the projectile signals at units on a test battlefield, steps the engine
 * frame by frame, and checks who is hit, when, and what returns to the pool. A shot's hit or miss
 * is settled as it is fired, from random->roll, which tests set to force either result; the damage
 * follows when the flight ends. Landed bullets then wait in a second list before they are pooled.
 * SetUp starts the level before units are added and records the spawn and hit signals for the
 * tests to read. The mediator tests use the same fixture to check how units are listened to and
 * how removal cleans up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/animation/BulletHolder.h"
#include "game/entities/managers/ProjectileManagerView.h"
#include "game/entities/templates/BulletTemplates.h"
#include "platform/engine/Time.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/sdk/Haptics.h"
#include "tests/game/entities/managers/BattleManagersTest.h"

namespace sv {
namespace {

// SetUp gives each of these a pool of four bullet objects. Bullet_Mauser is not among them because
// its flights are shown by the view's own particles.
constexpr PoolKey kShells[] = {PoolKey::Bullet_Tank, PoolKey::Bullet_Mortar, PoolKey::Bullet_Bomb};
// Step length of the loops here. At the default shot speed of 60, a bullet covers one unit per
// step.
constexpr float kFrame = 1.0f / 60.0f;

class ProjectileManagerViewTest : public BattleManagersTest {
protected:
    void SetUp() override {
        BattleManagersTest::SetUp();
        for (const PoolKey key : kShells) {
            // The pool is named after the enum value, so "Bullet_Tank" in the tests below means
            // the same pool as PoolKey::Bullet_Tank.
            RegisterTemplate(
                std::string(Enum<PoolKey>::Name(key)),
                [key](GameObject& go) {
                    ObjectBuilder root(go);
                    BuildBullet(root, key);
                },
                4);
        }
        // Impulses and haptics are recorded behind static calls and outlast a test, so what an
        // earlier test left must go before anything is counted.
        ImpulseSource::ClearImpulses();
        Haptics::ClearPlayed();
        // Keep this order. AUnitAddedMidLevelFiresARealProjectile depends on the unit manager
        // being the first of the two to listen.
        MakeUnitManager();
        MakeProjectileManager();
        projectiles->explosionShake = GameObject::Create("Shake")->AddComponent<ImpulseSource>();
        // Sent before any test adds a unit, so the units of the tests join a level that is already
        // running.
        levelSignals->LevelStart.Dispatch();
        projectileSignals->OnProjectileSpawned.AddListener(
            [this](const std::shared_ptr<Vector3>& point, WeaponType weapon) {
                // Stores the point's value and not the shared pointer, so a later change to the
                // point cannot alter what was recorded.
                spawned.push_back({*point, weapon});
            });
        projectileSignals->OnProjectileHit.AddListener(
            [this](const std::shared_ptr<Vector3>& point, WeaponType weapon) {
                hits.push_back({*point, weapon});
            });
        Frames(1);  // the views start
    }
    void TearDown() override {
        // The time scale is global. Setting it back here keeps a test that stopped time from
        // freezing the next one.
        Time::SetTimeScale(1.0f);
        BattleManagersTest::TearDown();
    }

    // The shot is fired by team 0, so units added with team 1 are its enemies. With the default
    // chance of 1 it hits on any roll below 1, and the default range of 0 is for shots at a single
    // target.
    static ProjectileSpawnArgsVo Shot(PoolKey key, const Vector3& from, BaseUnitMono* target,
                                      float chance = 1.0f, std::int32_t damage = 10,
                                      float range = 0.0f) {
        ProjectileSpawnArgsVo shot;
        shot.bulletPoolKey = key;
        shot.speed = 60.0f;
        shot.muzzleStart.position = from;
        shot.target = Ref<Component>(target);
        shot.damageChance = chance;
        shot.damage = damage;
        shot.range = range;
        shot.firedTeam = 0;
        // Any key other than these two gets TANK_CANNON, including the mortar and the bomb. The
        // shotgun tests overwrite the weapon after the call.
        shot.weaponType = key == PoolKey::Bullet_Flamethrower ? WeaponType::FLAMETHROWER
                          : key == PoolKey::Bullet_Mauser     ? WeaponType::MAUSER_RIFLE
                                                              : WeaponType::TANK_CANNON;
        return shot;
    }
    // Aims at a fixed point with no unit behind it, which lets a test put the aim below the
    // ground.
    static ProjectileSpawnArgsVo ShotAt(PoolKey key, const Vector3& from, const Vector3& point) {
        ProjectileSpawnArgsVo shot = Shot(key, from, nullptr);
        shot.targetAsVector = point;
        return shot;
    }
    // Needs a shot that adds a projectile, since back() on an empty list is undefined; the shotgun
    // tests dispatch the signal themselves for that reason. The reference points into the live
    // list, so take what you need from it before the shot lands.
    const Projectile& Fire(const ProjectileSpawnArgsVo& shot) {
        projectileSignals->SpawnProjectile.Dispatch(shot);
        return projectiles->projectileList().back();
    }
    // Frames until nothing is in flight, at most `limit` seconds.
    void Land(float limit = 5.0f) {
        // Time is counted in steps and not read from the clock, so the limit holds even at time
        // scale zero. An empty flight list ends the loop, though landed bullets may still wait in
        // the destroy list.
        for (float t = 0.0f; t < limit && !projectiles->projectileList().empty(); t += kFrame) {
            Engine::Step(kFrame);
        }
    }
    std::int32_t Health(const BaseUnitMono* unit) const {
        return unit->unitVo()->unitStatsVo.currentHealth();
    }
    static GameObject* MainCamera(const Vector3& at, const Vector3& lookAt) {
        GameObject* go = GameObject::Create("MainCamera");
        go->SetTag("MainCamera");
        go->AddComponent<Camera>();
        go->transform()->SetPosition(at);
        go->transform()->LookAt(lookAt);
        return go;
    }

    struct Event {
        Vector3 point;
        WeaponType weapon;
    };
    std::vector<Event> spawned;
    std::vector<Event> hits;
};

TEST_F(ProjectileManagerViewTest, AShotHitsOnlyWhenTheRollIsBelowTheChance) {
    struct Row {
        float chance;
        float roll;
        bool hit;
    };
    const Row rows[] = {{0.0f, 0.0f, false},
                        {0.5f, 0.5f, false},
                        {0.5f, 0.49f, true},
                        {1.0f, 1.0f, false},
                        {1.0f, 0.0f, true}};
    TickingUnit* target = Add(1, {0.0f, 0.0f, 20.0f});
    for (const Row& row : rows) {
        random->roll = row.roll;
        EXPECT_EQ(Fire(Shot(PoolKey::Bullet_Mauser, {}, target, row.chance)).isHit, row.hit)
            << "chance " << row.chance << " roll " << row.roll;
    }
}

TEST_F(ProjectileManagerViewTest, AStraightShotLandsOnItsAimOrTenBeyondAndUpToFiveAside) {
    TickingUnit* target = Add(1, {4.0f, 0.0f, 20.0f});
    const Vector3 muzzle{0.0f, 1.2f, 0.0f};
    // The aim is one unit above the target's position, here (4, 1, 20). A hit lands exactly there;
    // a miss flies ten units further along the same line and is then pushed aside.
    const Vector3 aim = target->transform()->position() + Vector3::up();
    const Vector3 dir = (aim - muzzle).normalized();
    random->roll = 0.0f;
    EXPECT_EQ(Fire(Shot(PoolKey::Bullet_Tank, muzzle, target)).calculatedTarget, aim);
    random->roll = 1.0f;
    // Fifty misses sample the sideways push. It must stay level and within five units each time;
    // the small margins allow for float rounding.
    for (int i = 0; i < 50; ++i) {
        const Vector3 aside =
            Fire(Shot(PoolKey::Bullet_Tank, muzzle, target)).calculatedTarget - (aim + dir * 10.0f);
        EXPECT_NEAR(aside.y, 0.0f, 1e-4f);
        EXPECT_LE(aside.magnitude(), 5.0f + 1e-4f);
    }
}

TEST_F(ProjectileManagerViewTest, AStraightShotNeverLandsBelowTheGroundAnArcAlwaysAtMuzzleHeight) {
    // Roll 0 gives a hit and roll 1 a miss. The height rule must hold for both, as a miss works
    // out a landing point of its own.
    for (const float roll : {0.0f, 1.0f}) {
        random->roll = roll;
        EXPECT_EQ(
            Fire(ShotAt(PoolKey::Bullet_Tank, {0, 1, 0}, {0.0f, -3.0f, 20.0f})).calculatedTarget.y,
            0.0f);
        // The aim is three below the ground, yet an arc ignores that height and takes the muzzle's
        // 2.5, where the straight shot above was raised to 0.
        ProjectileSpawnArgsVo arc =
            ShotAt(PoolKey::Bullet_Mortar, {0.0f, 2.5f, 0.0f}, {5.0f, -3.0f, 20.0f});
        arc.useArc = true;
        EXPECT_EQ(Fire(arc).calculatedTarget.y, 2.5f);
    }
}

TEST_F(ProjectileManagerViewTest, AnArcPeaksAtFifteenMidFlightAndIsOnTheGroundAtBothEnds) {
    ProjectileSpawnArgsVo arc =
        ShotAt(PoolKey::Bullet_Mortar, {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 30.0f});
    arc.useArc = true;
    arc.speed = 30.0f;  // one second of flight
    const Projectile& shot = Fire(arc);
    const Transform* shell = shot.sourceObject->transform();
    // A point in time and not a duration. It is copied because the projectile leaves the list on
    // arrival.
    const float eta = shot.eta;
    // Negative means that no height has been sampled yet; the first frame of flight fills it.
    float first = -1.0f;
    float peak = 0.0f;
    float last = 0.0f;
    // Ends before the frame in which the shell would arrive, so each height is read while it is
    // still flying.
    while (Time::time() + kFrame <= eta) {
        Engine::Step(kFrame);
        const float y = shell->position().y;
        if (first < 0.0f) {
            first = y;
        }
        peak = std::max(peak, y);
        last = y;
    }
    // The limit of 1 is below the muzzle's height of 2, so the visible arc has to start near the
    // ground and not at the muzzle.
    EXPECT_LT(first, 1.0f);
    EXPECT_NEAR(peak, 15.0f, 0.05f);
    EXPECT_LT(last, 1.0f);
}

TEST_F(ProjectileManagerViewTest, NothingMovesOrArrivesWhileTheFrameTimeIsZero) {
    // Three units at speed 60 take 0.05 seconds, so a flight that ignored the time scale would be
    // over long before the 120 frames are.
    TickingUnit* target = Add(1, {0.0f, 0.0f, 3.0f});
    const Projectile& shot = Fire(Shot(PoolKey::Bullet_Tank, {}, target));
    const Transform* bullet = shot.sourceObject->transform();
    Time::SetTimeScale(0.0f);
    Frames(120);
    EXPECT_EQ(bullet->position(), Vector3::zero());
    EXPECT_EQ(projectiles->projectileList().size(), 1u);
    Time::SetTimeScale(1.0f);
    Land();
    EXPECT_EQ(Health(target), 90);
}

TEST_F(ProjectileManagerViewTest, AShotWithoutSpeedArrivesAtOnce) {
    TickingUnit* target = Add(1, {0.0f, 0.0f, 30.0f});
    // Dividing the distance by these speeds would give an infinite or a negative flight time. The
    // arrival is set to the current time instead, and the next frame resolves the shot.
    for (const float speed : {0.0f, -4.0f}) {
        ProjectileSpawnArgsVo shot = Shot(PoolKey::Bullet_Mauser, {}, target);
        shot.speed = speed;
        EXPECT_EQ(Fire(shot).eta, Time::time());
        Frames(1);
        EXPECT_TRUE(projectiles->projectileList().empty()) << speed;
    }
    // Both shots hit for 10 each: 100 - 20 = 80.
    EXPECT_EQ(Health(target), 80);
}

// The first three enemies get four pellets each, 3 x 4 = 12, and the other two enemies get none.
// Pellets come in target order, so pellet 5 belongs to enemies[5 / 4], the second one.
TEST_F(ProjectileManagerViewTest,
       AShotgunBlastReachesTheFirstThreeEnemiesOfTheCastWithTwelvePellets) {
    std::vector<TickingUnit*> enemies;
    Add(0, {0.5f, 0.0f, 20.0f});  // friendlies come first in the cast and are skipped
    enemies.push_back(Add(1, {0.0f, 0.0f, 20.0f}));
    enemies.push_back(Add(1, {1.0f, 0.0f, 20.0f}));
    Add(0, {-0.5f, 0.0f, 20.0f});
    for (const float x : {-1.0f, 2.0f, -2.0f}) {
        enemies.push_back(Add(1, {x, 0.0f, 21.0f}));
    }
    random->roll = 0.0f;
    ProjectileSpawnArgsVo blast = Shot(PoolKey::Bullet_Mauser, {}, enemies[0], 1.0f, 10, 3.0f);
    blast.weaponType = WeaponType::SHOTGUN;
    projectileSignals->SpawnProjectile.Dispatch(blast);
    const auto& pellets = projectiles->projectileList();
    ASSERT_EQ(pellets.size(), 12u);
    EXPECT_EQ(
        std::count_if(pellets.begin(), pellets.end(), [](const Projectile& p) { return p.isHit; }),
        6);
    // Six draws for twelve pellets: two of each target's four are rolled, and the other two miss
    // without a draw. Roll 0 makes each rolled pellet hit, which gives the six hits above. Pellet
    // 5 has 5 % 4 = 1 and hits; pellet 6 has 2 and misses.
    EXPECT_EQ(random->rolls, 6);
    for (std::size_t i = 0; i < pellets.size(); ++i) {
        EXPECT_EQ(pellets[i].projectileSpawnArgsVo.target.get(), enemies[i / 4]) << "pellet " << i;
        EXPECT_EQ(pellets[i].isHit, i % 4 < 2) << "pellet " << i;
    }
    // The spawn signal is raised once for the whole blast, so twelve pellets make one shot sound
    // and not twelve.
    EXPECT_EQ(spawned.size(), 1u);
}

// The first blast is aimed at a unit of the firing team and the second at nobody. Neither may add
// a projectile or fail, and each still raises its spawn signal once.
TEST_F(ProjectileManagerViewTest, AShotgunBlastAmongFriendsOrNobodyFiresNoPelletsButIsHeard) {
    TickingUnit* friendly = Add(0, {0.0f, 0.0f, 20.0f});
    ProjectileSpawnArgsVo blast = Shot(PoolKey::Bullet_Mauser, {}, friendly, 1.0f, 10, 3.0f);
    blast.weaponType = WeaponType::SHOTGUN;
    projectileSignals->SpawnProjectile.Dispatch(blast);
    blast.target = nullptr;
    projectileSignals->SpawnProjectile.Dispatch(blast);
    EXPECT_TRUE(projectiles->projectileList().empty());
    EXPECT_EQ(spawned.size(), 2u);
}

TEST_F(ProjectileManagerViewTest, AMissedShellDamagesNobodyShakesOnScreenAndAlwaysPulses) {
    MainCamera({0.0f, 20.0f, -10.0f}, {0.0f, 0.0f, 20.0f});
    // With a chance of 0.5 below, a roll of 1 makes every shot of this test a miss.
    random->roll = 1.0f;
    for (const PoolKey key : kShells) {
        for (const bool onScreen : {true, false}) {
            // Cleared for each row, so the counts below belong to that row's shot alone.
            ImpulseSource::ClearImpulses();
            Haptics::ClearPlayed();
            // The camera stands at z -10 and looks towards positive z. A target at z -40 is behind
            // it, and the shot from z -20 flies further away.
            TickingUnit* target = Add(1, {0.0f, 0.0f, onScreen ? 20.0f : -40.0f});
            // A neighbour one unit away, well inside the range of 30, would lose health if a miss
            // dealt area damage.
            Add(1, target->transform()->position() + Vector3{1.0f, 0.0f, 0.0f});
            Fire(Shot(key, {0.0f, 1.0f, onScreen ? 0.0f : -20.0f}, target, 0.5f, 10, 30.0f));
            Land();
            const std::string row =
                std::string(Enum<PoolKey>::Name(key)) + (onScreen ? " on screen" : " off screen");
            // Units of earlier rows are still on the field and are checked again, so a stray blast
            // on any of them shows up too.
            for (std::size_t i = 0; i < units->unitCount(); ++i) {
                EXPECT_EQ(Health(units->unitAt(i)), 100) << row;
            }
            // The camera shake depends on the impact being on screen; the haptic pulse checked
            // next does not.
            EXPECT_EQ(ImpulseSource::impulses().size(), onScreen ? 1u : 0u) << row;
            ASSERT_EQ(Haptics::played().size(), 1u) << row;
            EXPECT_EQ(Haptics::played()[0].preset, Haptics::PresetType::MediumImpact) << row;
        }
    }
}

TEST_F(ProjectileManagerViewTest, AShellHitDamagesEveryEnemyInRangeOnceAndSparesFriends) {
    // With range 4 around the impact, the unit 2 away is caught and the one 9 away is not. The
    // friendly is also 2 away and is spared by its team alone. The target is both aimed at and
    // inside the area, so 70 and not 40 shows that it was damaged once.
    TickingUnit* target = Add(1, {0.0f, 0.0f, 10.0f});
    TickingUnit* near = Add(1, {2.0f, 0.0f, 10.0f});
    TickingUnit* far = Add(1, {9.0f, 0.0f, 10.0f});
    TickingUnit* friendly = Add(0, {-2.0f, 0.0f, 10.0f});
    Fire(Shot(PoolKey::Bullet_Bomb, {}, target, 1.0f, 30, 4.0f));
    Land();
    EXPECT_EQ(Health(target), 70);
    EXPECT_EQ(Health(near), 70);
    EXPECT_EQ(Health(far), 100);
    EXPECT_EQ(Health(friendly), 100);
}

TEST_F(ProjectileManagerViewTest, AFlamethrowerShotShowsNoParticleButDealsItsDamage) {
    TickingUnit* target = Add(1, {0.0f, 0.0f, 6.0f});
    // Looks through the flight particles and the impact particles, and counts one as showing when
    // it is either active or playing. It is asked before and after landing because the two lists
    // serve different moments.
    const auto anyParticleShows = [this] {
        for (const auto* list : {&projectiles->mauserParticles, &projectiles->mauserHitParticles}) {
            for (const auto& p : *list) {
                if (p->gameObject()->activeSelf() || p->isPlaying()) {
                    return true;
                }
            }
        }
        return false;
    };
    Fire(Shot(PoolKey::Bullet_Flamethrower, {}, target, 1.0f, 25));
    EXPECT_FALSE(anyParticleShows());
    Land();
    EXPECT_FALSE(anyParticleShows());
    EXPECT_EQ(Health(target), 75);
    ASSERT_EQ(spawned.size(), 1u);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].weapon, WeaponType::FLAMETHROWER);
}

TEST_F(ProjectileManagerViewTest, ABulletGoesBackToThePoolItsDestroyTimeAfterArriving) {
    TickingUnit* target = Add(1, {0.0f, 0.0f, 6.0f});
    const Projectile& shot = Fire(Shot(PoolKey::Bullet_Tank, {}, target));
    const float destroyTime = shot.sourceObject->destroyTime;
    // Read after firing, so it leaves out the bullet now in flight; its return must raise the
    // count by exactly one.
    const std::size_t idle = pool.idleCount("Bullet_Tank");
    Land();
    const float arrived = Time::time();
    // On arrival the bullet moves from the flight list to this one and keeps its object.
    ASSERT_EQ(projectiles->projectileDestroyList().size(), 1u);
    // Stops one frame short of the deadline to leave room for rounding. The three frames after the
    // loop then carry it past the deadline.
    while (Time::time() - arrived < destroyTime - kFrame) {
        Engine::Step(kFrame);
        ASSERT_EQ(pool.idleCount("Bullet_Tank"), idle) << Time::time() - arrived;
    }
    Frames(3);
    EXPECT_EQ(pool.idleCount("Bullet_Tank"), idle + 1);
    EXPECT_TRUE(projectiles->projectileDestroyList().empty());
}

TEST_F(ProjectileManagerViewTest, TheNewestParticleShotTakesOverTheOldestParticleAndBothStillHit) {
    std::vector<TickingUnit*> targets;
    // Fires one shot more than there are flight particles, so the last shot has to take the
    // particle of the first.
    for (int i = 0; i <= kFlightParticles; ++i) {
        targets.push_back(Add(1, {static_cast<float>(i) * 2.0f, 0.0f, 40.0f}));
        Fire(Shot(PoolKey::Bullet_Mauser, {static_cast<float>(i), 1.0f, 0.0f}, targets.back()));
    }
    const auto& list = projectiles->projectileList();
    EXPECT_EQ(list.front()._tempParticleIndex, list.back()._tempParticleIndex);
    // The reused particle now sits at the last shot's muzzle, whose x is kFlightParticles. The
    // literal 4 must change together with that constant.
    EXPECT_EQ(projectiles->mauserParticles[0]->transform()->position(), Vector3(4.0f, 1.0f, 0.0f));
    Land();
    for (const TickingUnit* target : targets) {
        // The first shot lost its particle but not its projectile, so its target is damaged as
        // well.
        EXPECT_EQ(Health(target), 90);
    }
}

TEST_F(ProjectileManagerViewTest, ParticlesThatStoppedAreSwitchedOffOnlyEveryEighthFrame) {
    TickingUnit* target = Add(1, {0.0f, 0.0f, 3.0f});
    Fire(Shot(PoolKey::Bullet_Mauser, {}, target));
    Land();
    const ParticleSystem* impact = projectiles->mauserHitParticles[0].get();
    ASSERT_TRUE(impact->gameObject()->activeSelf());
    // The ten second bound ends the loop if the particle is never switched off, and the check
    // after the loop then fails.
    while (impact->gameObject()->activeSelf() && Time::time() < 10.0f) {
        Engine::Step(kFrame);
        if (!impact->gameObject()->activeSelf()) {
            // Stopped particles are swept on frames whose number divides by eight. One that stops
            // on frame 17 stays active until frame 24.
            EXPECT_EQ(Time::frameCount() % 8, 0);
        }
    }
    EXPECT_FALSE(impact->gameObject()->activeSelf());
}

// A hit kills; the death's listeners remove units and fire again from inside the resolution.
TEST_F(ProjectileManagerViewTest, AKillInsideResolutionMayRemoveUnitsAndFireAgain) {
    // Health 10 against the default damage of 10, so the first hit kills.
    TickingUnit* victim = Add(1, {0.0f, 0.0f, 6.0f}, 10);
    TickingUnit* bystander = Add(1, {0.0f, 0.0f, 30.0f});
    TickingUnit* next = Add(1, {0.0f, 0.0f, 12.0f});
    const std::size_t idle = Idle();
    gameplaySignals->OnUnitDied.AddListener([&](const std::shared_ptr<UnitVo>& dead) {
        unitModel->RemoveUnit(dead);
        // The bystander is the target of the second shot, which is still in flight when its unit
        // goes.
        unitModel->RemoveUnit(bystander->unitVo());
        // Adds to the projectile list while the view is resolving a hit from it. A reference or
        // iterator held across the damage call could be left dangling.
        projectileSignals->SpawnProjectile.Dispatch(Shot(PoolKey::Bullet_Tank, {}, next));
    });
    Fire(Shot(PoolKey::Bullet_Mauser, {}, victim));
    Fire(Shot(PoolKey::Bullet_Mauser, {}, bystander));
    for (int i = 0; i < 60 && died.empty(); ++i) {
        Engine::Step(kFrame);
    }
    ASSERT_EQ(died.size(), 1u);
    // Two objects came back: the victim's and the bystander's.
    EXPECT_EQ(Idle(), idle + 2);
    // The shot was fired only at the death and needs 12 / 60 = 0.2 seconds to arrive.
    EXPECT_EQ(Health(next), 100) << "the new shot resolves at its own time";
    Land();
    EXPECT_EQ(Health(next), 90);
}

// An area blast's deaths fire a shotgun, which casts again: every victim is still damaged.
TEST_F(ProjectileManagerViewTest, ABlastKillsEveryVictimEvenWhenADeathFiresAShotgun) {
    std::vector<TickingUnit*> victims;
    for (const float x : {0.0f, 1.0f, -1.0f, 2.0f}) {
        victims.push_back(Add(1, {x, 0.0f, 10.0f}, 10));
    }
    TickingUnit* far = Add(1, {0.0f, 0.0f, 60.0f});
    // Runs once per death, in the middle of the bomb's damage. If both casts shared one result
    // buffer, the shotgun's finds would replace the victims still to be damaged.
    gameplaySignals->OnUnitDied.AddListener([&](const std::shared_ptr<UnitVo>&) {
        ProjectileSpawnArgsVo blast = Shot(PoolKey::Bullet_Mauser, {}, far, 1.0f, 1, 2.0f);
        blast.weaponType = WeaponType::SHOTGUN;
        projectileSignals->SpawnProjectile.Dispatch(blast);
    });
    Fire(Shot(PoolKey::Bullet_Bomb, {}, victims[0], 1.0f, 50, 5.0f));
    // The bomb needs 10 / 60, about 0.17 seconds, and the pellets a full second to reach the unit
    // 60 away. Half a second covers the first and ends before the second.
    Land(0.5f);
    EXPECT_EQ(died.size(), victims.size());
}

// The target died and its object came back as another unit before the shot arrived.
TEST_F(ProjectileManagerViewTest, AShotAtATargetReusedSinceDamagesNobody) {
    auto target = Record(1, {0.0f, 0.0f, 30.0f});
    unitModel->AddUnit(target);
    // Kept as a plain address, just to recognise the object when the pool hands it out again.
    GameObject* object = target->gameObjectRef.get();
    Fire(Shot(PoolKey::Bullet_Tank, {}, UnitOf(*target)));
    unitModel->RemoveUnit(target);
    TickingUnit* reused = nullptr;
    // Adds units until one is given the old object. They stand where the target stood, so a shot
    // that compared objects alone would damage the new unit.
    for (int i = 0; i < 8 && reused == nullptr; ++i) {
        TickingUnit* unit = Add(1, {0.0f, 0.0f, 30.0f});
        reused = unit->gameObject() == object ? unit : nullptr;
    }
    ASSERT_NE(reused, nullptr);
    Land();
    // The landing is still announced; it is the damage that is dropped.
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(Health(reused), 100);
}

// Adds nothing to the fixture; it groups the tests of how the manager follows the level and its
// units.
class ProjectileManagerMediatorTest : public ProjectileManagerViewTest {};

TEST_F(ProjectileManagerMediatorTest, RemovalReturnsEveryBulletLandedOrInFlightEvenWhenDisabled) {
    TickingUnit* near = Add(1, {0.0f, 0.0f, 3.0f});
    TickingUnit* far = Add(1, {0.0f, 0.0f, 200.0f});
    Fire(Shot(PoolKey::Bullet_Tank, {}, near));
    Fire(Shot(PoolKey::Bullet_Tank, {}, far));
    // The near shot needs 3 / 60 = 0.05 seconds and has landed by now. The far one needs over
    // three seconds and is still flying, so each list holds one bullet.
    Frames(10);
    ASSERT_EQ(projectiles->projectileDestroyList().size(), 1u);
    ASSERT_EQ(projectiles->projectileList().size(), 1u);
    // A disabled view gets no more frame updates, so removal has to return the bullets itself.
    projectiles->SetEnabled(false);
    RemoveMediators();
    // Four is the full pool size registered in SetUp.
    EXPECT_EQ(pool.idleCount("Bullet_Tank"), 4u);
    EXPECT_TRUE(projectiles->projectileList().empty());
    EXPECT_EQ(projectiles->listenedUnitCount(), 0u);
}

TEST_F(ProjectileManagerMediatorTest, ASecondLevelStartStillMakesOneProjectilePerShot) {
    TickingUnit* shooter = Add(0);
    TickingUnit* target = Add(1, {0.0f, 0.0f, 10.0f});
    // SetUp has already sent this signal once. Subscribing to the shooter a second time would turn
    // one raise into two projectiles.
    levelSignals->LevelStart.Dispatch();
    shooter->SpawnProjectile.Raise(Shot(PoolKey::Bullet_Mauser, {}, target));
    EXPECT_EQ(projectiles->projectileList().size(), 1u);
    EXPECT_EQ(spawned.size(), 1u);
}

// The unit manager hears of a new unit first, so its object exists when the projectile
// manager subscribes to it.
TEST_F(ProjectileManagerMediatorTest, AUnitAddedMidLevelFiresARealProjectile) {
    TickingUnit* shooter = Add(0);
    TickingUnit* target = Add(1, {0.0f, 0.0f, 10.0f});
    shooter->SpawnProjectile.Raise(Shot(PoolKey::Bullet_Mauser, {}, target));
    Land();
    EXPECT_EQ(Health(target), 90);
    unitModel->RemoveUnit(shooter->unitVo());
    // The pointer still works after the removal, so the unit can raise its event again and show
    // that the manager has unsubscribed.
    shooter->SpawnProjectile.Raise(Shot(PoolKey::Bullet_Mauser, {}, target));
    EXPECT_TRUE(projectiles->projectileList().empty()) << "a removed unit is no longer heard";
}

}  // namespace
}  // namespace sv
