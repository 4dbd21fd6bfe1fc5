#pragma once

#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/math/Math.h"

namespace sv {

// A spinning barrel that kicks back on a shot and returns in a fifteenth of a second.
class MinigunWeapon : public BaseWeapon {
public:
    static constexpr float kReturnSpeed = 15.0f;
    static constexpr float kRecoil = 0.5f;
    static constexpr float kSpinDegreesPerSecond = 360.0f;
    static constexpr float kSpinningBelow = 0.9f;

    Ref<ParticleSystem> minigunParticle;
    Ref<Transform> barrel;

    void Start() override;
    void Update() override;
    void DoFireEffect() override;

    float barrelLerp() const { return _barrelLerp; }

private:
    float _barrelLerp = 1.0f;
    Vector3 _barrelAwakeLocalPos;
    Vector3 _barrelRecoilPos;
};

}  // namespace sv
