#pragma once

#include "game/entities/weapons/BaseWeapon.h"

namespace sv {

// A cannon whose shot kicks the muzzle back and rocks the tank's body.
class TankCannon : public BaseWeapon {
public:
    Ref<ParticleSystem> tankMuzzleParticle;
    Ref<Transform> animMuzzle;
    Ref<Transform> animRoot;
    bool playAnimation = true;
    float muzzlePunch = 2.0f;
    float muzzlePunchDuration = 0.5f;
    float bodyUpwardsForce = 0.95f;
    float bodyUpwardsDuration = 0.2f;
    float bodyRotation = 20.0f;
    float bodyRotationDuration = 0.38f;

    void DoFireEffect() override;

private:
    void PlayRecoil();
};

}  // namespace sv
