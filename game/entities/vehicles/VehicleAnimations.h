#pragma once

#include <memory>
#include <vector>

#include "game/data/enums/SoundType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"
#include "platform/engine/physics/LayerMask.h"

namespace sv {

class AudioSource;
class CD_SoundList;
class ParticleSystem;
class Rigidbody;
class VehicleController;
struct AudioClip;

// The cargo truck's engine: the idle sound while standing, the moving one above 1 unit/s.
class CargoTruck : public Behaviour {
public:
    static constexpr float kMovingSpeed = 1.0f;

    Ref<AudioSource> audioSource;
    Ref<CD_SoundList> soundList;  // the game's own when not authored
    SoundType idleSound = SoundType::NONE;
    SoundType movingSound = SoundType::NONE;

    void Awake() override;
    void OnEnable() override { _prevPosition = Vector3::zero(); }
    void Update() override;

private:
    std::shared_ptr<AudioClip> _idleClip;
    std::shared_ptr<AudioClip> _movingClip;
    Vector3 _prevPosition;  // zero: not taken yet
};

// A shot-down plane's wreck: it tumbles, bursts on every contact (hurting units near it when
// asked), then shrinks away.
class DestroyedVehicle : public Behaviour {
public:
    static constexpr float kShrinkSeconds = 1.0f;

    Ref<Rigidbody> rb;
    Ref<ParticleSystem> contactParticle;
    float autoKillAfter = 5.0f;
    bool damageOnContact = false;
    LayerMask damageLayer;
    float damageRadius = 1.0f;
    int damageAmount = 0;

    void Start() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    Routine ShrinkAway();
    void DamageAround() const;
};

// Banks the plane's model: pitch and roll with its motion in flight, a nose-up tilt on the
// ground.
class PlaneAnimation : public Behaviour {
public:
    static constexpr float kFlightHeight = 9.0f;
    static constexpr float kTurnDegreesPerSecond = 360.0f;

    Ref<Transform> visualRoot;
    float idleAngle = -22.2f;
    float velocityYScale = 2.0f;
    float velocityXScale = 2.0f;

    void OnEnable() override { _prevPos = transform()->position(); }
    void FixedUpdate() override;

private:
    Quaternion TargetRotation(const Vector3& localVelocity) const;

    Vector3 _prevPos;
    Vector3 _smoothVelocity;
};

// Sways a car body as if a ball on a spring trailed behind it.
class VelocityBasedCarAnimation : public Behaviour {
public:
    static constexpr float kTurnDegreesPerSecond = 180.0f;

    float springConstant = 50.0f;
    float dragRatio = 5.0f;

    void OnEnable() override { _virtualBall = transform()->position(); }
    void FixedUpdate() override;
    void OnDrawGizmos() override;

private:
    Vector3 _virtualBall;
    Vector3 _virtualBallVelocity;
    Vector3 _virtualBallPrevVelocity;
};

// Spins a vehicle's wheels with its measured speed.
class WheelRotator : public Behaviour {
public:
    // Revolutions per second are multiplied by this, not by 360.
    static constexpr float kDegreesPerRevolution = 57.29578f;

    Ref<VehicleController> _vehicleController;
    std::vector<Ref<Transform>> wheelRoots;
    Vector3 localRotationAxis = Vector3::right();
    float wheelRadius = 0.5f;

    void Update() override;
};

}  // namespace sv
