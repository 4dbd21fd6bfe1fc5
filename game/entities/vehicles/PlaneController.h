#pragma once

#include "game/entities/vehicles/VehicleBody.h"

namespace sv {

// The bomber's controller. The joystick moves its rigid body; once out of the controller, a
// separate flying body chases that body like a plane above the flight height, and slides onto
// it on the ground. The last command holds until the next.
class PlaneController : public VehicleBody {
public:
    static constexpr float kFlightHeight = 9.0f;
    static constexpr float kGroundFollowRate = 5.5f;
    static constexpr float kMinAirSpeed = 10.0f;
    static constexpr float kMaxAirSpeed = 100.0f;

    Ref<Transform> planeMovementRoot;
    float a = 0.5f;
    float b = 6.0f;
    float rotLerp = 360.0f;
    float anlgeDiv = 120.0f;
    bool isControlRootOut = false;

    void Motion(const Vector3& direction, float speed);
    void SetControlRootOut();
    void SetControlRootIn();

    void FixedUpdate() override;

private:
    void Fly(Transform& body, float dt) const;
    void Taxi(Transform& body, float dt) const;

    Vector3 _lastDir;
    float _lastSpeed = 0.0f;
};

}  // namespace sv
