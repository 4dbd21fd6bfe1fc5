#pragma once

#include "game/entities/mounts/BasePlayerMount.h"
#include "platform/engine/physics/AnimalController.h"

namespace sv {


// A horse: its own four-legged locomotion carries the rider; off the ground it is set back
// down at once.
class HorseMount : public BasePlayerMount {
public:
    static constexpr float kGroundingHeight = 0.01f;

    Ref<AnimalController> animal;

    void Move(const Vector3& direction) override;
    void AimAt(const Vector3& /*point*/) override {}
    void NoTarget() override {}
    void NewTarget() override {}
    void OnFired() override {}

private:
    bool constrained_ = false;
};

}  // namespace sv
