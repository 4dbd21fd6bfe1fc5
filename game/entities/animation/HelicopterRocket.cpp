/*
 * Flies a rocket from Fire until it lands or its time runs out. Each Update steers the direction,
 * moves the rocket along it and then tests for an end of flight. _hasFired gates all of this, and
 * a listener found in Awake hears of the start and the landing.
 */
#include "game/entities/animation/HelicopterRocket.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Physics.h"
#include "platform/store/Random.h"

namespace sv {

void HelicopterRocket::Awake() {
    // Kept as a Component because the handle refers to one; listener() casts it back to the
    // interface at each use.
    _rocketHitListener = dynamic_cast<Component*>(GetComponentInParent<IRocketHitListener>(true));
}

IRocketHitListener* HelicopterRocket::listener() const {
    return dynamic_cast<IRocketHitListener*>(_rocketHitListener.get());
}

void HelicopterRocket::Fire(const Vector3& start, const Vector3& target, float speed,
                            bool randomizeDirection) {
    transform()->SetPosition(start);
    _target = target;
    _randomizeDirection = randomizeDirection;
    _speed = speed;
    _fireTime = Time::time();
    _hasFired = true;
    if (ParticleSystem* trail = _particleSystem.get()) {
        trail->Play();
    }
    if (IRocketHitListener* l = listener()) {
        l->OnRocketStartFire();
    }
}

void HelicopterRocket::Update() {
    if (!_hasFired) {
        return;
    }
    Steer();
    Transform* t = transform();
    const Vector3 heading = _dir.normalized();
    t->SetPosition(t->position() + heading * (_speed * Time::deltaTime()));

    const Vector3 position = t->position();
    // Tested before the arming delay, so the ground ends even a flight that has just begun.
    if (position.y < 0.0f) {
        Land(position);
        return;
    }
    const float flown = Time::time() - _fireTime;
    if (flown < kArmingSeconds) {
        return;
    }
    // Running out of time ends the flight without a landing, so the listener gets no OnRocketHit.
    if (flown > kFlightSeconds) {
        _hasFired = false;
        return;
    }
    RaycastHit hit;
    if (Physics::Raycast(position, heading, hit, kProbeLength, layerMask,
                         QueryTriggerInteraction::Ignore)) {
        Land(hit.point);
    }
}

void HelicopterRocket::Steer() {
    // A target exactly at the origin counts as none, and the direction stays as it was.
    if (_target == Vector3::zero()) {
        return;
    }
    const Vector3 position = transform()->position();
    Vector3 offset;
    if (_randomizeDirection) {
        // The wobble scales with the remaining distance, so it fades as the rocket closes in.
        offset = Random::insideUnitSphere() * Vector3::Distance(_target, position);
    }
    const Vector3 desired = (_target - position + offset).normalized();
    // A frame of 0.02 s closes 4% of the gap to the desired direction; the clamp keeps a long
    // frame from overshooting it.
    _dir += (desired - _dir) * Mathf::Clamp01(kSteerRate * Time::deltaTime());
}

void HelicopterRocket::Land(const Vector3& point) {
    // Cleared before the listener is called, so a listener that fires the rocket again from
    // OnRocketHit keeps its new flight.
    _hasFired = false;
    if (ParticleSystem* trail = _particleSystem.get()) {
        trail->Stop();
    }
    if (IRocketHitListener* l = listener()) {
        l->OnRocketHit(point);
    }
}

}  // namespace sv
