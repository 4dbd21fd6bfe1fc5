/*
 * Aims a tank's turret and throws its pieces about when it blows up. Each frame the turret turns
 * at a limited rate towards its target, or back to the hull's heading when there is none, and the
 * aim check measures against the same flattened target direction. The explosion frees kinematic
 * pieces for the blast; a reset freezes them again at the poses recorded when they were collected,
 * so collecting has to come first for a reset to restore anything.
 */
#include "game/entities/vehicles/TankScripts.h"

#include "framework/utils/VectorExtensions.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

Vector3 TankMechanism::TurretForward() const {
    const Transform* t = turret.get();
    return t != nullptr ? WithY(t->forward(), 0.0f).normalized() : Vector3::zero();
}

Vector3 TankMechanism::ToTarget() const {
    const Transform* target = aimAt.get();
    const Transform* t = turret.get();
    if (target == nullptr || t == nullptr) {
        return Vector3::zero();
    }
    return WithY(target->position() - t->position(), 0.0f).normalized();
}

bool TankMechanism::isAimed() const {
    if (!aimAt) {
        return false;
    }
    const Vector3 f = TurretForward();
    const Vector3 t = ToTarget();
    // No angle can be measured without a turret, or with the target straight above or below it;
    // the gun then counts as on target.
    if (f == Vector3::zero() || t == Vector3::zero()) {
        return true;
    }
    // The limit works out at 9.999 degrees, so a target at exactly 10 fails.
    return Vector3::Angle(f, t) < kAimedWithinDegrees - kAngleNoise;
}

void TankMechanism::Update() {
    const float dt = Time::deltaTime();
    Transform* t = turret.get();
    if (dt == 0.0f || t == nullptr) {
        return;
    }
    const Vector3 direction = aimAt ? ToTarget() : transform()->forward();
    if (direction == Vector3::zero()) {
        return;
    }
    // At 15 degrees a second, a 0.02 s frame turns the turret by at most 0.3 degrees and a quarter
    // turn takes 6 s.
    t->SetRotation(Quaternion::RotateTowards(
        t->rotation(), Quaternion::LookRotation(direction, Vector3::up()), turretAngularSpeed * dt));
}

void TankExplosion::Explode(float force, const Vector3& center, float radius,
                            float upwardsModifier) {
    for (const Ref<Rigidbody>& piece : pieces) {
        if (Rigidbody* body = piece.get()) {
            // A kinematic body ignores forces, so it has to be freed before the blast is applied.
            body->SetIsKinematic(false);
            body->SetDetectCollisions(true);
            body->AddExplosionForce(force, center, radius, upwardsModifier);
        }
    }
    for (const Ref<ParticleSystem>& effect : explosionParticles) {
        if (ParticleSystem* ps = effect.get()) {
            ps->Play();
        }
    }
}

void TankExplosion::ResetRigidbodies() {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Rigidbody* body = pieces[i].get();
        if (body == nullptr) {
            continue;
        }
        body->SetIsKinematic(true);
        body->SetDetectCollisions(false);
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
        // A piece without a recorded pose is stopped but stays where it is.
        if (i < cachedPiecePositions.size()) {
            const TransformVo& pose = cachedPiecePositions[i];
            Transform* t = body->transform();
            t->SetLocalPosition(pose.position);
            t->SetLocalRotation(pose.rotation);
            t->SetLocalScale(pose.scale);
        }
    }
}

void TankExplosion::AutoFind() {
    pieces.clear();
    cachedPiecePositions.clear();
    for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(true)) {
        if (body->gameObject() == gameObject()) {
            continue;
        }
        pieces.emplace_back(body);
        // Both lists grow together, because a reset pairs piece and pose by index.
        cachedPiecePositions.emplace_back(*body->transform(), false);
    }
    explosionParticles.clear();
    for (ParticleSystem* effect : GetComponentsInChildren<ParticleSystem>(true)) {
        explosionParticles.emplace_back(effect);
    }
}

}  // namespace sv
