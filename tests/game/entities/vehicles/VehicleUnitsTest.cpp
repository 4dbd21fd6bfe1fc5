/*
 * Checks whole vehicle units in play: tanks and helicopters that are spawned from templates, find
 * a target, fire, die and go back to the pool. The fixtures register weapons and templates first,
 * because Spawn builds from them. Most tests then let one side fight and collect its shots through
 * the SpawnProjectile event, while sounds are counted from the play recorder. The final test uses
 * the templates of VehicleRigs instead of the hand-built ones and checks that they come out
 * complete.
 */
#include "game/entities/units/VehicleUnits.h"

#include <memory>
#include <vector>

#include "game/entities/vehicles/TankScripts.h"
#include "game/entities/vehicles/VehicleRigs.h"
#include "game/entities/vehicles/VehicleController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/TankCannon.h"
#include "game/entities/weapons/WeaponKinds.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/audio/AudioPlayRecorder.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "framework/utils/VectorExtensions.h"
#include "tests/game/entities/CombatFixture.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

// Eight light pieces the explosion can throw.
void AddPieces(ObjectBuilder& root) {
    // Whole-number division picks the row and the remainder picks the column: piece 5 is column 1
    // of row 1, at (-0.3, 1.6).
    for (int i = 0; i < 8; ++i) {
        ObjectBuilder piece = root.Child("Piece").At({(i % 4) * 0.6f - 0.9f, 1.0f + (i / 4) * 0.6f, 0.0f});
        piece.Add<BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        auto& body = piece.Add<Rigidbody>();
        body.SetIsKinematic(true);
        body.SetDetectCollisions(false);
        body.SetMass(0.1f);
    }
    // Has to follow the loop, as it gathers the pieces that exist at that moment.
    root.Add<TankExplosion>().AutoFind();
}

template <class TController>
TController& Chassis(ObjectBuilder& root) {
    auto& box = root.Add<BoxCollider>();
    box.SetSize({2.0f, 1.0f, 3.0f});
    box.SetCenter({0.0f, 0.5f, 0.0f});  // resting on the ground at its own height
    // Kinematic, so the vehicle goes where its controller moves it and does not fall or get
    // pushed. The pieces have bodies of their own.
    root.Add<Rigidbody>().SetIsKinematic(true);
    return root.Add<TController>();
}

class VehicleUnitTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        Time::SetFixedDeltaTime(0.02f);
        // The recorder is shared between tests, and the counts of plays below need it empty at the
        // start.
        AudioPlayRecorder::Clear();
    }
    void Listen(BaseEntityMono* unit) {
        // The handler writes into this fixture, so shots from any unit listened to end up in one
        // list in firing order.
        unit->SpawnProjectile.Add([this](const ProjectileSpawnArgsVo& shot) { shots.push_back(shot); });
    }
    // A fighter that sees 30 around and takes on anyone of the other side.
    static void LetFight(CombatUnit* unit) {
        // Far enough for the targets used below, which stand 8 to 13 units away.
        unit->unitVo()->unitStatsVo.detectRange = 30.0f;
        unit->unitVo()->canEngageNonThreatUnits = true;
        for (AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_AIM, AIFlags::CAN_ATTACK}) {
            unit->aiFeatures.SetFlag(flag, true);
        }
        // Comes after the range and the flags, so the unit has what it needs to act by the time it
        // may choose targets itself.
        unit->AllowAutonomousCombat(true);
    }
    std::vector<ProjectileSpawnArgsVo> shots;
};

class TankUnitTest : public VehicleUnitTest {
protected:
    void SetUp() override {
        VehicleUnitTest::SetUp();
        cannon = RegisterWeapon<TankCannon>(WeaponType::TANK_CANNON, 1.0f, 12.0f);
        cannon->damage = 50;
        // The lambda only runs when a tank is needed, so the weapon and template have to be in
        // place before the first Spawn.
        RegisterTemplate("Tank_1_F", [](GameObject& go) {
            ObjectBuilder root(go);
            auto& controller = Chassis<VehicleController>(root);
            auto& tank = root.Add<TankUnit>();
            tank.vehicleController = &controller;
            tank.speed = 4.0f;
            auto& mechanism = root.Add<TankMechanism>();
            mechanism.turret = root.Child("Turret").At({0, 1.5f, 0}).transform();
            root.Child("WeaponPos").At({0, 1.5f, 2});
            tank.weaponList = &root.Child("Weapons").Add<WeaponList>();
            // The turret, weapon position and weapon list are in place by now for it to find. The
            // explosion is added later and is therefore linked by hand.
            tank.AutoFind();
            AddPieces(root);
            tank.tankExplosion = root.object()->GetComponent<TankExplosion>();
        });
    }
    TankUnit* Tank(std::int32_t team = 0, const Vector3& at = {}) {
        // The cast relies on the template above putting a TankUnit on the root. Enemies in these
        // tests come from the same template and differ only in their team.
        auto* tank = static_cast<TankUnit*>(Spawn(PoolKey::Tank_1_F, team, {at}, {600}));
        tank->unitVo()->isCombatUnit = true;
        return tank;
    }
    std::shared_ptr<WeaponVo> cannon;
};

TEST_F(TankUnitTest, CrawlsWhileItTurnsTowardsItsDestination) {
    // No frame is run in this test, so the hull keeps facing along z and the angle to the
    // destination is the one in the table.
    TankUnit* tank = Tank();
    const struct {
        float degrees;
        float speed;
    } cases[] = {{0.0f, 4.0f}, {45.0f, 4.0f + (0.05f - 4.0f) * 0.5f}, {90.0f, 0.05f}, {120.0f, 0.05f}};
    // Speed goes evenly from 4 down to 0.05 as the angle grows to 90 degrees, and stays there
    // beyond it. At 45 degrees it is halfway: 4 - 3.95 × 0.5 = 2.025.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        tank->MoveTo(Quaternion::Euler(0, c.degrees, 0) * Vector3(0, 0, 20));
        EXPECT_NEAR(tank->MoveSpeed(), c.speed, 1e-3f);
    }
}

TEST_F(TankUnitTest, DrivesInThePhysicsStepAndStopsOnArrival) {
    TankUnit* tank = Tank();
    tank->aiFeatures.SetFlag(AIFlags::CAN_MOVE, true);
    tank->MoveTo({0, 0, 6});
    Engine::StepFrames(60);
    // One second at speed 4, straight ahead. The remaining 2 units need half a second more, so the
    // next 120 frames leave plenty of time.
    EXPECT_NEAR(tank->transform()->position().z, 4.0f, 0.2f);
    Engine::StepFrames(120);
    EXPECT_LT(Vector3::Distance(tank->transform()->position(), {0, 0, 6}), 0.1f);
    // A zero vector stands for no destination. Arrival must clear it, or the tank would keep
    // trying to reach the point.
    EXPECT_EQ(tank->aiFeatures.destination, Vector3::zero());
    const Vector3 parked = tank->transform()->position();
    Engine::StepFrames(30);
    test::ExpectNear(tank->transform()->position(), parked);
}

TEST_F(TankUnitTest, FiresOnceAimedAndTheAuraMultipliesItsShells) {
    TankUnit* tank = Tank();
    // Straight to the right, so the turret has 90 degrees to turn. It must pass 80 to be aimed,
    // which takes about 5.3 seconds at 15 degrees a second.
    TankUnit* enemy = Tank(1, {8, 0, 0});
    Listen(tank);
    // Only this tank may fight; the enemy is left as a passive target.
    LetFight(tank);
    tank->AddUnitToVicinity(enemy);
    Engine::StepFrames(60);  // finds the enemy, turret turning at 15 degrees a second
    ASSERT_EQ(tank->currentDetectedTarget(), enemy);
    EXPECT_EQ(tank->tankMechanism->aimAt, enemy->transform());
    EXPECT_TRUE(shots.empty());
    test::ExpectNear(tank->transform()->position(), Vector3::zero());  // holds while turning
    // Seven seconds in all, more than the 5.3 the turret needs to get within its limit.
    Engine::StepFrames(360);
    ASSERT_FALSE(shots.empty());
    EXPECT_EQ(shots.back().damage, 50);
    EXPECT_EQ(shots.back().weaponType, WeaponType::TANK_CANNON);

    tank->unitVo()->isLeaderEffect = true;
    tank->unitVo()->boostedDamage = 7;  // not added to shells
    // Fired directly, so the multiplied damage can be read without waiting for the next shot.
    tank->FireProjectileToCurrentTarget();
    // 50 × 101 = 5050. Any trace of the boost of 7 would change the number.
    EXPECT_EQ(shots.back().damage, 5050);

    // Ending combat must drop the target and the turret's aim together, or the turret would go on
    // following a unit the tank no longer fights.
    tank->AllowAutonomousCombat(false);
    EXPECT_EQ(tank->currentDetectedTarget(), nullptr);
    EXPECT_FALSE(tank->tankMechanism->aimAt);
}

TEST_F(TankUnitTest, AStaticTankTurnsItsBodyTowardsItsTarget) {
    TankUnit* tank = Tank();
    tank->speed = 0.0f;
    TankUnit* enemy = Tank(1, {8, 0, 0});
    LetFight(tank);
    tank->AddUnitToVicinity(enemy);
    Engine::StepFrames(60);
    // In this second the turret alone would turn only 15 degrees. More than 30 on the tank's own
    // transform shows that the hull itself turns, and the next check that it does so on the spot.
    EXPECT_GT(Quaternion::Angle(tank->transform()->rotation(), Quaternion::identity()), 30.0f);
    EXPECT_LT(tank->transform()->position().magnitude(), 0.01f);
}

TEST_F(TankUnitTest, DiesIntoPiecesThatSettleAndComeBackWhole) {
    TankUnit* tank = Tank();
    // A small part of the 600 health, so the tank flashes and lives. The hit of 1000 then kills it
    // whatever was left.
    tank->TakeDamage(10);
    EXPECT_TRUE(tank->isFlashing());
    tank->TakeDamage(1000);
    // Off at once, before any frame has run, so the wreck no longer blocks or gets hit.
    EXPECT_FALSE(tank->GetComponent<Collider>()->enabled());
    Engine::StepFrames(600);
    for (const Ref<Rigidbody>& piece : tank->tankExplosion->pieces) {
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_NEAR(piece->position().y, 0.25f, 0.05f);
    }
    // Going back to the pool undoes the explosion, so the next user gets a tank with its pieces in
    // place.
    Return(tank);
    for (std::size_t i = 0; i < tank->tankExplosion->pieces.size(); ++i) {
        EXPECT_TRUE(tank->tankExplosion->pieces[i]->isKinematic());
        test::ExpectNear(tank->tankExplosion->pieces[i]->transform()->localPosition(),
                         tank->tankExplosion->cachedPiecePositions[i].position);
    }
    // The pool need not hand back the same tank first, so a second is taken if the first is
    // another one.
    TankUnit* first = Tank();
    TankUnit* again = first == tank ? first : Tank();
    ASSERT_EQ(again, tank);
    // Death had switched it off. A reused tank that kept it off could not be hit.
    EXPECT_TRUE(again->GetComponent<Collider>()->enabled());
}

class HelicopterUnitTest : public VehicleUnitTest {
protected:
    void SetUp() override {
        VehicleUnitTest::SetUp();
        rocketRow = RegisterWeapon<HelicopterRocketWeapon>(WeaponType::HELICOPTER_ROCKET_EXPLOSION, 0.5f, 20.0f);
        rocketRow->damage = 30;
        rocketRow->projectileSpeed = 25.0f;
        // Gives the unit a real second weapon, so the test that writes AK into its record offers
        // something it could wrongly switch to.
        RegisterWeapon(WeaponType::AK);
        RegisterTemplate("Helicopter_1_F", [](GameObject& go) {
            ObjectBuilder root(go);
            auto& controller = Chassis<HelicopterController>(root);
            auto& heli = root.Add<HelicopterUnit>();
            heli.helicopterController = &controller;
            heli.speed = 6.0f;
            root.Child("WeaponPos").At({0, -0.5f, 1});
            heli.weaponList = &root.Child("Weapons").Add<WeaponList>();
            for (int i = 0; i < 8; ++i) {
                heli.rockets.emplace_back(&root.Child("Rocket").Add<HelicopterRocket>());
            }
            auto clip = [](const char* name) {
                // Each sound gets a clip name of its own, because the recorder's events are
                // counted by that name.
                return std::make_shared<AudioClip>(AudioClip{name, 0.2f});
            };
            heli.deathSound = &root.Child("DeathSound").Add<AudioSource>();
            heli.deathSound->SetClip(clip("heli death"));
            heli.rotorSound = &root.Child("RotorSound").Add<AudioSource>();
            heli.rotorSound->SetClip(clip("rotor"));
            heli.fireSound = &root.Child("FireSound").Add<AudioSource>();
            heli.fireSound->SetClip(clip("rockets"));
            heli.deathParticle = &root.Child("DeathParticle").Add<ParticleSystem>();
            // Held back so that the effect does not start when the helicopter is spawned.
            heli.deathParticle->main.playOnAwake = false;
            AddPieces(root);
            heli.tankExplosion = root.object()->GetComponent<TankExplosion>();
        });
    }
    HelicopterUnit* Helicopter(std::int32_t team = 0, const Vector3& at = {0, 8, 0}) {
        auto* heli = static_cast<HelicopterUnit*>(Spawn(PoolKey::Helicopter_1_F, team, {at}, {400}));
        heli->unitVo()->isCombatUnit = true;
        return heli;
    }
    BaseUnitMono* GroundTarget(const Vector3& at) {
        RegisterTemplate("TestUnit", [](GameObject& go) { BuildUnit(go); }, 1);
        return Soldier(1, at);
    }
    static int Plays(const char* clip) {
        int n = 0;
        for (const AudioPlayEvent& e : AudioPlayRecorder::events()) {
            n += e.clip == clip ? 1 : 0;
        }
        return n;
    }
    std::shared_ptr<WeaponVo> rocketRow;
};

TEST_F(HelicopterUnitTest, FiresAVolleyOfRocketsThatBecomeAreaShots) {
    HelicopterUnit* heli = Helicopter();
    BaseUnitMono* target = GroundTarget({0, 0, 10});
    Listen(heli);
    LetFight(heli);
    heli->AddUnitToVicinity(target);
    // Each rocket flies for longer than a frame, so its launch shows as hasFired.
    std::vector<float> fireTimes(heli->rockets.size(), -1.0f);
    // Two seconds is long enough for the volley but shorter than the 2.4 the volley and its rest
    // take, so a second one cannot begin.
    for (int frame = 0; frame < 120; ++frame) {  // one volley and its rest
        Engine::StepFrames(1);
        for (std::size_t i = 0; i < heli->rockets.size(); ++i) {
            if (fireTimes[i] < 0.0f && heli->rockets[i]->hasFired()) {
                fireTimes[i] = Time::time();
            }
        }
    }
    for (const float at : fireTimes) {
        ASSERT_GE(at, 0.0f);
    }
    ASSERT_EQ(fireTimes.size(), 8u);
    for (std::size_t i = 1; i < fireTimes.size(); ++i) {
        // Launches are only seen at frame ends, about 0.017 s apart, so a gap of 0.05 may read
        // slightly longer or shorter.
        EXPECT_NEAR(fireTimes[i] - fireTimes[i - 1], 0.05f, 0.02f);
    }
    ASSERT_EQ(shots.size(), 8u);  // one volley: the next waits for the rest
    for (const ProjectileSpawnArgsVo& shot : shots) {
        // Twice the 30 of the weapon row.
        EXPECT_EQ(shot.damage, 60);
        // No unit is named: the shot is aimed at a point on the ground, which may lie up to 5 from
        // the target, plus a little slack.
        EXPECT_FALSE(shot.target);
        EXPECT_LT(Vector3::Distance(WithY(shot.targetAsVector, 0), {0, 0, 10}), 5.0f + 0.5f);
    }
}

TEST_F(HelicopterUnitTest, RestsTwoSecondsAfterItsLastRocket) {
    HelicopterUnit* heli = Helicopter();
    BaseUnitMono* target = GroundTarget({0, 0, 10});
    LetFight(heli);
    heli->AddUnitToVicinity(target);
    // Waits for the first volley. The time limit makes a helicopter that never fires fail the
    // checks below instead of hanging the test.
    while (!heli->isFiring() && Time::time() < 5.0f) {
        Engine::StepFrames(1);
    }
    const float started = Time::time();
    while (heli->isFiring() && Time::time() < started + 5.0f) {
        Engine::StepFrames(1);
    }
    // Eight rockets at 0.05 s and the 2 s rest make 2.4 s, so isFiring stays true through the rest
    // as well.
    EXPECT_NEAR(Time::time() - started, 8 * 0.05f + 2.0f, 0.1f);
    // The sound belongs to the volley, not to the single rocket.
    EXPECT_EQ(Plays("rockets"), 1);
}

TEST_F(HelicopterUnitTest, KeepsItsRocketsWhateverTheRecordSays) {
    HelicopterUnit* heli = Helicopter();
    heli->unitVo()->weaponType = WeaponType::AK;
    heli->unitVo()->isLeaderEffect = true;
    // Called by hand to make the unit read its changed record, the moment at which it might swap
    // weapons.
    heli->OnUnitVoUpdated();
    ASSERT_NE(heli->equippedWeapon(), nullptr);
    EXPECT_EQ(heli->equippedWeapon()->weaponType, WeaponType::HELICOPTER_ROCKET_EXPLOSION);
}

TEST_F(HelicopterUnitTest, DiesWithFiveBurstsAndItsRotorStops) {
    HelicopterUnit* heli = Helicopter();
    EXPECT_EQ(Plays("rotor"), 1);
    heli->TakeDamage(1000);
    // The rotor is silent right after the fatal hit, with no frame run in between.
    EXPECT_FALSE(heli->rotorSound->isPlaying());
    // Nearly seven seconds, time for the bursts to play out. The exact count also shows that they
    // stop at five.
    Engine::StepFrames(400);
    EXPECT_EQ(Plays("heli death"), 5);
    Return(heli);
}

class VehicleTemplateTest : public VehicleUnitTest {};

TEST_F(VehicleTemplateTest, TanksAndHelicoptersComeWithTheirOwnWeaponsAndPieces) {
    // Only the data rows are added here, so the weapon objects themselves have to come with the
    // rigs.
    AddWeaponRow(WeaponType::TANK_CANNON, 1.0f, 12.0f);
    AddWeaponRow(WeaponType::HELICOPTER_ROCKET_EXPLOSION, 0.5f, 20.0f);
    RegisterTemplate("Tank_1_E", [](GameObject& go) {
        ObjectBuilder root(go);
        // The second argument matches the team given to Spawn below: 1 for the tank, which must
        // end up on the enemy layer, and 0 for the helicopter.
        VehicleRigs::BuildTank(root, 1);
    });
    RegisterTemplate("Helicopter_1_F", [](GameObject& go) {
        ObjectBuilder root(go);
        VehicleRigs::BuildHelicopter(root, 0);
    });
    auto* tank = static_cast<TankUnit*>(Spawn(PoolKey::Tank_1_E, 1, {}, {600}));
    ASSERT_NE(tank->equippedWeapon(), nullptr);
    // Checks the class and not just the type value, since a plain weapon could carry the same
    // data.
    EXPECT_NE(dynamic_cast<TankCannon*>(tank->equippedWeapon()), nullptr);
    EXPECT_EQ(tank->gameObject()->layer(), LayerMask::NameToLayer("Enemy"));
    EXPECT_EQ(tank->tankExplosion->pieces.size(), 8u);
    EXPECT_EQ(tank->tankExplosion->explosionParticles.size(), 1u);
    // The aiming tests above rely on the same turret speed, and the driving tests on the same 4.0.
    EXPECT_EQ(tank->tankMechanism->turretAngularSpeed, 15.0f);
    EXPECT_EQ(tank->speed, 4.0f);

    auto* heli = static_cast<HelicopterUnit*>(Spawn(PoolKey::Helicopter_1_F, 0, {{0, 8, 0}}, {400}));
    ASSERT_NE(heli->equippedWeapon(), nullptr);
    EXPECT_EQ(heli->equippedWeapon()->weaponType, WeaponType::HELICOPTER_ROCKET_EXPLOSION);
    EXPECT_EQ(heli->rockets.size(), 8u);
    EXPECT_EQ(heli->gameObject()->layer(), LayerMask::NameToLayer("FriendlyTank"));
    EXPECT_EQ(heli->speed, 6.0f);
}

}  // namespace
}  // namespace sv
