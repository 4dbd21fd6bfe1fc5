#pragma once

#include "game/entities/vehicles/VehicleBody.h"

namespace sv {

// Moves a ground vehicle's kinematic body in the physics step from a short-lived motion
// command, and measures the vehicle's velocity each frame. A command holds for every physics
// step until the end of the first frame that ran a step after it was given; a vehicle that is
// given no new command then stands still.
// The velocity is kept while the frame time is 0.
class VehicleController : public VehicleBody {
public:
    void Motion(const Vector3& direction, float speed);

    void FixedUpdate() override;
    void Update() override { MeasureVelocity(); }
    void LateUpdate() override;

protected:
    // False (and nothing measured) while the frame time is 0.
    bool MeasureVelocity();

private:
    Vector3 _lastDir;
    float _lastSpeed = 0.0f;
    bool _hasFixedLoopRunedOnce = false;
    bool _hasGivenCommand = false;
};

// A helicopter moves like a ground vehicle, bobs its body and spins its rotor.
class HelicopterController : public VehicleController {
public:
    static constexpr float kRotorDegreesPerSecond = 2160.0f;

    Ref<Transform> propellerRoot;
    Ref<Transform> helicopterRoot;

    void Update() override;
};

}  // namespace sv
