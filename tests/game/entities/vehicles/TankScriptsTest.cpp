/*
 * Checks how a tank's turret aims and how its loose pieces are thrown and put back. Both fixtures
 * build a bare tank by hand: one with a turret child, one with eight kinematic boxes and a
 * particle system. The tests set a target or set off the explosion, run the engine for a set
 * number of frames and compare the poses. Frame counts stand for time at 60 frames a second, so a
 * changed speed also changes the counts.
 */
#include "game/entities/vehicles/TankScripts.h"

#include "platform/engine/Engine.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "framework/utils/VectorExtensions.h"
#include "tests/game/entities/BattlefieldTest.h"
#include "tests/support/MathExpect.h"

namespace sv {
namespace {

class TankMechanismTest : public BattlefieldTest {
protected:
    TankMechanism* Tank() {
        GameObject* go = GameObject::Create("tank");
        auto* mechanism = go->AddComponent<TankMechanism>();
        // Parented to the tank, the turret has the hull's heading to return to once there is no
        // target.
        mechanism->turret = GameObject::Create("turret", go->transform())->transform();
        return mechanism;
    }
    static Transform* Mark(const Vector3& at) {
        Transform* t = GameObject::Create("mark")->transform();
        t->SetPosition(at);
        return t;
    }
};

TEST_F(TankMechanismTest, AimedOnlyWithinTenDegreesOfTheTargetOnTheGround) {
    TankMechanism* tank = Tank();
    EXPECT_FALSE(tank->isAimed());  // nothing to aim at
    // The limit itself is outside: 9.9 degrees counts as aimed, 10 does not, and the same holds on
    // the other side at -10.
    const struct {
        float degrees;
        bool aimed;
    } cases[] = {{0.0f, true}, {9.9f, true}, {10.0f, false}, {-10.0f, false}, {90.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // High above or below the turret makes no difference: the angle is taken flat.
        tank->aimAt = Mark(Quaternion::Euler(0, c.degrees, 0) * Vector3(0, 0, 10) + Vector3(0, 7, 0));
        EXPECT_EQ(tank->isAimed(), c.aimed);
    }
    // Flattened, this offset has zero length and so no angle to measure. The rule is that such a
    // target counts as aimed.
    tank->aimAt = Mark({0, 5, 0});  // straight above: no direction counts as aimed
    EXPECT_TRUE(tank->isAimed());
}

TEST_F(TankMechanismTest, TurretTurnsAtItsSpeedThenBackToTheHull) {
    TankMechanism* tank = Tank();
    tank->aimAt = Mark({10, 0, 0});
    // One second at 15 degrees a second. The target lies at 90 degrees, so 75 remain, which the
    // next 300 frames cover exactly.
    Engine::StepFrames(60);
    test::ExpectNear(tank->turret->rotation(), Quaternion::Euler(0, 15, 0));
    Engine::StepFrames(300);
    EXPECT_TRUE(tank->isAimed());
    test::ExpectNear(tank->turret->rotation(), Quaternion::Euler(0, 90, 0));
    tank->aimAt = nullptr;
    Engine::StepFrames(60);
    test::ExpectNear(tank->turret->rotation(), Quaternion::Euler(0, 75, 0));
}

class TankExplosionTest : public BattlefieldTest {
protected:
    TankExplosion* Tank() {
        GameObject* go = GameObject::Create("tank");
        go->AddComponent<Rigidbody>()->SetIsKinematic(true);  // the tank's own body is no piece
        // Two rows of four: x runs over -0.9, -0.3, 0.3 and 0.9, at heights 1.0 and 1.6. Boxes of
        // 0.5 spaced 0.6 apart start with a gap of 0.1, so they do not push each other before the
        // blast.
        for (int i = 0; i < 8; ++i) {
            GameObject* piece = GameObject::Create("piece", go->transform());
            piece->transform()->SetLocalPosition({(i % 4) * 0.6f - 0.9f, 1.0f + (i / 4) * 0.6f, 0});
            piece->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
            auto* body = piece->AddComponent<Rigidbody>();
            body->SetIsKinematic(true);
            body->SetDetectCollisions(false);
            body->SetMass(0.1f);  // light debris: a one-step push of 35 throws it
        }
        auto* smoke = GameObject::Create("smoke", go->transform())->AddComponent<ParticleSystem>();
        smoke->main.playOnAwake = false;
        auto* explosion = go->AddComponent<TankExplosion>();
        // Comes after the children are made, because it collects the pieces and the smoke from
        // what is already there.
        explosion->AutoFind();
        return explosion;
    }
};

TEST_F(TankExplosionTest, PiecesFlyApartAndComeToRestOnTheGround) {
    TankExplosion* tank = Tank();
    ASSERT_EQ(tank->pieces.size(), 8u);
    ASSERT_EQ(tank->explosionParticles.size(), 1u);
    tank->Explode(35.0f, tank->transform()->position(), 5.0f, 2.0f);
    EXPECT_TRUE(tank->explosionParticles[0]->isEmitting());
    // Mean distance from the world origin, where the tank stands. Height is left out so that
    // falling alone does not count as flying apart. It starts at (0.9 + 0.3 + 0.3 + 0.9) × 2 / 8 =
    // 0.6.
    const auto spread = [tank] {
        float sum = 0.0f;
        for (const Ref<Rigidbody>& piece : tank->pieces) {
            sum += WithY(piece->position(), 0.0f).magnitude();
        }
        return sum / static_cast<float>(tank->pieces.size());
    };
    const float before = spread();
    Engine::StepFrames(30);
    for (const Ref<Rigidbody>& piece : tank->pieces) {
        EXPECT_FALSE(piece->isKinematic());
        EXPECT_TRUE(piece->detectCollisions());
    }
    EXPECT_GT(spread(), before + 0.1f);
    Engine::StepFrames(600);
    for (const Ref<Rigidbody>& piece : tank->pieces) {
        // A 0.5 box lying flat on the ground has its centre at 0.25. The tolerance rules out one
        // balanced on an edge (about 0.35) or stacked on another (0.75).
        EXPECT_NEAR(piece->position().y, 0.25f, 0.05f);
        EXPECT_LT(piece->velocity().magnitude(), 0.05f);
    }
}

TEST_F(TankExplosionTest, ResetPutsEveryPieceBackEvenWithoutAnExplosion) {
    TankExplosion* tank = Tank();
    Transform* first = tank->pieces[0]->transform();
    // Changed before anything has exploded, so the reset can only pass if the starting poses were
    // stored earlier than the blast.
    first->SetLocalScale({2, 2, 2});
    tank->ResetRigidbodies();
    test::ExpectNear(first->localScale(), Vector3::one());

    tank->Explode(35.0f, tank->transform()->position(), 5.0f, 2.0f);
    Engine::StepFrames(120);
    tank->ResetRigidbodies();
    for (std::size_t i = 0; i < tank->pieces.size(); ++i) {
        EXPECT_TRUE(tank->pieces[i]->isKinematic());
        EXPECT_FALSE(tank->pieces[i]->detectCollisions());
        test::ExpectNear(tank->pieces[i]->transform()->localPosition(),
                         tank->cachedPiecePositions[i].position);
    }
    // Runs on after the reset to show that no speed left from the blast carries a piece away
    // again.
    Engine::StepFrames(30);
    test::ExpectNear(tank->pieces[0]->transform()->localPosition(),
                     tank->cachedPiecePositions[0].position);
}

}  // namespace
}  // namespace sv
