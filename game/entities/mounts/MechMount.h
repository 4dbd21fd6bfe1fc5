/*
 * Declares a mount that carries an aim point, a target flag and a smoothed movement direction from
 * frame to frame. The base class's Update sets the first two through the target hooks, and the
 * mount's own passes turn and animate by them.
 */
#pragma once

#include "game/entities/animation/PlayerRigAnimation.h"
#include "game/entities/mounts/BasePlayerMount.h"
#include "game/entities/vehicles/VehicleController.h"
#include "platform/engine/animation/Animator.h"

namespace sv {


// A walking mech: it faces what it shoots, twists its spine while aiming and walks by its
// velocity in its own frame.
class MechMount : public BasePlayerMount {
public:
    static constexpr const char* kVelocityX = "VelocityX";
    static constexpr const char* kVelocityY = "VelocityY";
    static constexpr const char* kIsWalking = "IsWalking";
    static constexpr const char* kIsAiming = "IsAiming";
    static constexpr float kTurnDegreesPerSecond = 360.0f;
    static constexpr float kAimingSpineDegrees = 24.0f;
    static constexpr float kRestingSpineDegrees = 44.0f;
    // Multiplied by frame time to give the share of the gap closed: a frame of 0.02 s covers 0.15
    // of it.
    static constexpr float kLocalMovementRate = 7.5f;
    static constexpr float kWalkingAbove = 0.01f;

    Ref<Animator> mechAnimator;
    Ref<IKControl> ikControl;
    Ref<VehicleController> vehicleController;
    float speed = 4.0f;

    bool hasTarget() const { return _hasTarget; }

    void Move(const Vector3& direction) override;
    void AimAt(const Vector3& point) override { _aimAt = point; }
    void NoTarget() override;
    void NewTarget() override;
    void OnFired() override {}

    void Update() override;
    void LateUpdate() override;

private:
    void SetSpine(float degrees, bool aiming);

    // Meaningful only while _hasTarget is true; NoTarget leaves the old point here.
    Vector3 _aimAt;
    bool _hasTarget = false;
    Vector3 _currentLocalMovement;
};

}  // namespace sv
