/*
 * Hands the stick's direction to the vehicle controller, and each frame turns the mount toward
 * that controller's velocity, or toward a zero vector without one.
 */
#include "game/entities/mounts/MotorcycleMount.h"

#include "game/entities/vehicles/VehicleController.h"

namespace sv {

void MotorcycleMount::Move(const Vector3& direction) {
    if (_vehicleController) {
        _vehicleController->Motion(direction, speed);
    }
    SoundLoop(direction.magnitude());
}

void MotorcycleMount::Update() {
    BasePlayerMount::Update();
    TurnToward(HeadingOf(_vehicleController ? _vehicleController->velocity : Vector3::zero()),
               kTurnDegreesPerSecond);
}

}  // namespace sv
