#pragma once

#include "game/entities/buildings/BaseHqBuildingMono.h"

namespace sv {

class ParticleSystem;

// The mortar: its firing numbers, read by the mortar updater, and its muzzle flash.
class MortarHqBuildingMono : public HqBuildingKind<HqBuildingVo> {
public:
    Ref<ParticleSystem> fireParticle;
    Ref<Transform> muzzle;
    float attackDelay = 4.0f;
    float damageRange = 5.0f;
    int damage = 60;
    float projectileSpeed = 15.0f;

    const std::shared_ptr<HqBuildingVo>& _hqBuildingVo() const { return typedVo(); }

    void PlayFireAnimation();
};

}  // namespace sv
