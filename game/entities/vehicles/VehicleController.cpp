#include "game/entities/vehicles/VehicleController.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

void VehicleController::Motion(const Vector3& direction, float speed) {
    _lastDir = direction;
    _lastSpeed = speed;
    _hasGivenCommand = true;
    // Only a physics step after the command counts towards dropping it: a command given after
    // this frame's step (from a frame tick, or from a unit whose step runs after ours) still
    // gets its step.
    _hasFixedLoopRunedOnce = false;
}

void VehicleController::FixedUpdate() {
    _hasFixedLoopRunedOnce = true;
    if (Rigidbody* body = attachedRb.get()) {
        body->MovePosition(body->position() + _lastDir * (Time::deltaTime() * _lastSpeed));
    }
}

void VehicleController::LateUpdate() {
    if (_hasGivenCommand && _hasFixedLoopRunedOnce) {
        _hasGivenCommand = false;
        _hasFixedLoopRunedOnce = false;
        _lastDir = Vector3::zero();
        _lastSpeed = 0.0f;
    }
}

bool VehicleController::MeasureVelocity() {
    const float dt = Time::deltaTime();
    if (dt == 0.0f) {
        return false;
    }
    const Vector3 position = transform()->position();
    velocity = (position - _prevPos) / dt;
    _prevPos = position;
    return true;
}

void HelicopterController::Update() {
    if (!MeasureVelocity()) {
        return;
    }
    if (Transform* body = helicopterRoot.get()) {
        body->SetLocalPosition({0.0f, std::sin(Time::time()), 0.0f});
    }
    if (Transform* rotor = propellerRoot.get()) {
        rotor->SetLocalRotation(rotor->localRotation() *
                                Quaternion::AngleAxis(kRotorDegreesPerSecond * Time::deltaTime(),
                                                      Vector3::up()));
    }
}

}  // namespace sv
