#pragma once

#include "game/entities/mounts/BasePlayerMount.h"
#include "game/entities/vehicles/VehicleController.h"

namespace sv {


// A motorcycle: drives like the jeep, without gunners to animate.
class MotorcycleMount : public BasePlayerMount {
public:
    static constexpr float kTurnDegreesPerSecond = 1080.0f;

    float speed = 10.0f;
    Ref<VehicleController> _vehicleController;

    void Move(const Vector3& direction) override;
    void AimAt(const Vector3& /*point*/) override {}
    void NoTarget() override {}
    void NewTarget() override {}
    void OnFired() override {}

    void Update() override;
};

}  // namespace sv
