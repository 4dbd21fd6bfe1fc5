/*
 * Drives the looks and sounds of vehicles from how they move. The truck, plane and car scripts
 * derive speed from positions kept between steps, so each resets its stored position when enabled
 * and updates it on every measured step. The wheels instead read the velocity that the vehicle
 * controller measures. Model rotations are turned towards a target at a capped rate, so a sudden
 * change of motion never snaps the model. The wreck runs on a timer and on collisions.
 */
#include "game/entities/vehicles/VehicleAnimations.h"

#include <cmath>

#include "framework/utils/VectorExtensions.h"
#include "game/data/config/CD_SoundList.h"
#include "game/data/models/ConfigAsset.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/entities/vehicles/VehicleController.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

namespace {

std::shared_ptr<AudioClip> ClipOf(const CD_SoundList& list, SoundType type) {
    // The list is asked for a type only after it is known to hold it; a type it lacks gives a null
    // clip.
    const AudioClipAsset* asset = list.Contains(type) ? list.Get(type) : nullptr;
    return asset != nullptr ? asset->clip : nullptr;
}

Quaternion TurnAbout(const Vector3& axis, float degrees) {
    return Quaternion::AngleAxis(degrees, axis);
}

}  // namespace

void CargoTruck::Awake() {
    if (!soundList) {
        soundList = LoadConfigAsset<CD_SoundList>();
    }
    const CD_SoundList* list = soundList.get();
    AudioSource* source = audioSource.get();
    if (list == nullptr || source == nullptr) {
        return;
    }
    _idleClip = ClipOf(*list, idleSound);
    _movingClip = ClipOf(*list, movingSound);
    source->loop = true;
}

void CargoTruck::Update() {
    const float dt = Time::deltaTime();
    if (dt == 0.0f) {
        return;
    }
    const Vector3 position = transform()->position();
    // The first frame after enabling measures a speed of 0, so a truck that was moved while
    // disabled does not seem to race there.
    if (_prevPosition == Vector3::zero()) {
        _prevPosition = position;
    }
    const float speed = (position - _prevPosition).magnitude() / dt;
    _prevPosition = position;
    AudioSource* source = audioSource.get();
    if (source == nullptr) {
        return;
    }
    // Moving 0.05 units in a 0.02 s frame is 2.5 units/s, which is above 1 and picks the moving
    // clip.
    const std::shared_ptr<AudioClip>& wanted = speed > kMovingSpeed ? _movingClip : _idleClip;
    // Playing again on every frame would keep restarting the clip, so only a change of clip starts
    // it.
    if (source->clip() != wanted) {
        source->SetClip(wanted);
        source->Play();
    }
}

void DestroyedVehicle::Start() {
    StartRoutine(ShrinkAway());
}

Routine DestroyedVehicle::ShrinkAway() {
    co_await WaitForSeconds(autoKillAfter);
    TransformTweens::Scale(transform(), 0.0f, kShrinkSeconds);
    // Waits as long as the tween runs, so the object goes only once it has shrunk: 6 s after the
    // start with the default 5 s delay.
    co_await WaitForSeconds(kShrinkSeconds);
    Object::Destroy(gameObject());
}

void DestroyedVehicle::OnCollisionEnter(Collision& /*collision*/) {
    if (ParticleSystem* burst = contactParticle.get()) {
        burst->Play();
    }
    if (damageOnContact) {
        DamageAround();
    }
}

void DestroyedVehicle::DamageAround() const {
    // Scales with the length of the scale vector: at scale (1, 1, 1) a damageRadius of 2 reaches
    // about 3.46 units, and the reach falls as the wreck shrinks.
    const float radius = damageRadius * transform()->localScale().magnitude();
    for (Collider* hit : Physics::OverlapSphere(transform()->position(), radius, damageLayer)) {
        if (auto* unit = hit->GetComponent<BaseUnitMono>()) {
            unit->TakeDamage(damageAmount);
        }
    }
}

void PlaneAnimation::FixedUpdate() {
    const float f = Time::deltaTime();
    Transform* t = transform();
    const Vector3 position = t->position();
    // Moves a fraction of the way to the newest velocity: a fifth in a 0.02 s step. The clamp
    // keeps steps longer than 0.1 s from overshooting it.
    _smoothVelocity += ((position - _prevPos) / f - _smoothVelocity) * Mathf::Clamp01(10.0f * f);
    if (Transform* model = visualRoot.get()) {
        const Vector3 localVelocity = t->InverseTransformDirection(_smoothVelocity);
        model->SetRotation(Quaternion::RotateTowards(model->rotation(), TargetRotation(localVelocity),
                                                     kTurnDegreesPerSecond * f));
    }
    _prevPos = position;
}

Quaternion PlaneAnimation::TargetRotation(const Vector3& v) const {
    const Transform* t = transform();
    if (t->position().y > kFlightHeight) {
        Vector3 heading = WithY(_smoothVelocity, 0.0f);
        // Almost no horizontal motion gives no usable direction, so the object's own heading
        // stands in.
        heading = heading.magnitude() < 0.01f ? t->forward() : heading.normalized();
        return Quaternion::LookRotation(heading, Vector3::up()) *
               TurnAbout(Vector3::right(), v.y * velocityYScale) *
               TurnAbout(Vector3::forward(), v.x * velocityXScale);
    }
    // Climbing and sinking both deepen the tilt: with the defaults, a vertical speed of 3 or -3
    // gives -22.2 - 6 = -28.2 degrees.
    return Quaternion::LookRotation(t->forward(), Vector3::up()) *
           TurnAbout(Vector3::right(), idleAngle - std::fabs(v.y) * velocityYScale);
}

void VelocityBasedCarAnimation::FixedUpdate() {
    const float f = Time::deltaTime();
    Transform* t = transform();
    const Vector3 d = _virtualBall - t->position();
    // The spring pulls the ball back to the car in proportion to its distance; at zero distance
    // the pull is zero.
    _virtualBallVelocity += d.normalized() * (-springConstant * d.magnitude()) * f;
    _virtualBall += _virtualBallVelocity * f;
    _virtualBallVelocity -= _virtualBallVelocity * dragRatio * f;

    // The sway follows the ball's acceleration, not its speed, so the car levels out at a steady
    // pace. The previous velocity must therefore be stored only after this.
    const Vector3 a = t->InverseTransformDirection((_virtualBallVelocity - _virtualBallPrevVelocity) / f);
    const Transform* parent = t->parent();
    // The car's own rotation already holds the sway, so the heading comes from the parent where
    // there is one.
    const Vector3 heading = parent != nullptr ? parent->forward() : t->forward();
    const Quaternion target = Quaternion::LookRotation(heading, Vector3::up()) *
                              TurnAbout(Vector3::right(), a.z * -0.1f) *
                              TurnAbout(Vector3::forward(), a.x * 0.2f);
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), target, kTurnDegreesPerSecond * f));
    _virtualBallPrevVelocity = _virtualBallVelocity;
}

void VelocityBasedCarAnimation::OnDrawGizmos() {
    Gizmos::SetColor(Color::red());
    Gizmos::DrawWireSphere(_virtualBall, 1.0f);
}

void WheelRotator::Update() {
    const VehicleController* vehicle = _vehicleController.get();
    // The radius is a divisor below, so zero or less leaves the wheels still.
    if (vehicle == nullptr || wheelRadius <= 0.0f) {
        return;
    }
    const float revolutionsPerSecond =
        vehicle->velocity.magnitude() / (wheelRadius * 2.0f * Mathf::PI);
    const Quaternion turn =
        TurnAbout(localRotationAxis, revolutionsPerSecond * kDegreesPerRevolution * Time::deltaTime());
    for (const Ref<Transform>& wheel : wheelRoots) {
        if (Transform* w = wheel.get()) {
            // Multiplying on the right spins each wheel about its own local axis, however it is
            // mounted.
            w->SetLocalRotation(w->localRotation() * turn);
        }
    }
}

}  // namespace sv
