#pragma once

#include "game/entities/mounts/BasePlayerMount.h"
#include "game/entities/vehicles/VehicleController.h"
#include "platform/engine/animation/Animator.h"
#include "platform/tween/Tweens.h"

namespace sv {


// A jeep with two gunners on the back; it rams enemy soldiers to death at the cost of a tenth
// of its health and a short slow-down.
class JeepMount : public BasePlayerMount {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr const char* kIsAiming = "IsAiming";
    static constexpr const char* kShoot = "Shoot";
    static constexpr float kTurnDegreesPerSecond = 1080.0f;
    static constexpr float kSlowDownSeconds = 0.35f;
    static constexpr float kRamCost = 0.1f;
    static constexpr float kSlowestShare = 0.25f;

    JeepMount() = default;
    // A copy is not slowing down.
    JeepMount(const JeepMount& other)
        : BasePlayerMount(other),
          speed(other.speed),
          shooterSoldierLeft(other.shooterSoldierLeft),
          shooterSoldierRight(other.shooterSoldierRight),
          _vehicleController(other._vehicleController) {}

    float speed = 9.0f;
    Ref<Animator> shooterSoldierLeft;
    Ref<Animator> shooterSoldierRight;
    Ref<VehicleController> _vehicleController;

    float awakeSpeed() const { return _awakeSpeed; }

    void Move(const Vector3& direction) override;
    void AimAt(const Vector3& point) override;
    void NoTarget() override;
    void NewTarget() override;
    void OnFired() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnCollisionEnter(Collision& collision) override;

private:
    void SlowDown();
    void SlowDownStep(float v);

    float _awakeSpeed = 0.0f;
    Tween _slowDownTween;
};

}  // namespace sv
