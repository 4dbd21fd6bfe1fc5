#pragma once

#include <vector>

#include "game/data/vo/TransformVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

class ParticleSystem;
class Rigidbody;

// Turns a tank's turret towards what it aims at (or back to the hull's heading) and tells the
// tank when the gun is on target.
class TankMechanism : public Behaviour {
public:
    static constexpr float kAimedWithinDegrees = 10.0f;
    // Directions held in floats carry a few millionths of a degree of noise; a target set at
    // exactly the limit must not count as aimed.
    static constexpr float kAngleNoise = 1e-3f;

    Ref<Transform> aimAt;
    float turretAngularSpeed = 15.0f;  // degrees per second
    Ref<Transform> turret;

    // Within 10 degrees in the horizontal plane; never without something to aim at.
    bool isAimed() const;
    void Update() override;

private:
    // Horizontal, unit or zero.
    Vector3 TurretForward() const;
    Vector3 ToTarget() const;
};

// The pieces a tank blows apart into: kinematic and in place until the explosion throws them.
class TankExplosion : public Behaviour {
public:
    std::vector<Ref<Rigidbody>> pieces;
    std::vector<Ref<ParticleSystem>> explosionParticles;
    std::vector<TransformVo> cachedPiecePositions;

    void Explode(float force, const Vector3& center, float radius, float upwardsModifier);
    // Every piece kinematic again and back at its cached local pose.
    void ResetRigidbodies();
    // Authoring aid: the bodies and effects under the object, and the pieces' poses.
    void AutoFind();
};

}  // namespace sv
