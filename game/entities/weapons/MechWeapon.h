#pragma once

#include "game/entities/weapons/BaseWeapon.h"

namespace sv {

// Two barrels that take turns: flashes at muzzle 2, then muzzle 1, then a rest, and again.
class MechWeapon : public BaseWeapon {
public:
    Ref<Transform> muzzle1;
    Ref<Transform> muzzle2;
    Ref<ParticleSystem> muzzle1Particle;
    Ref<ParticleSystem> muzzle2Particle;

    void Awake() override;
    void DoFireEffect() override;

private:
    int _fireCount = 0;
};

}  // namespace sv
