#pragma once

#include <vector>

#include "game/entities/animation/IUpgradeAnimation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

class ParticleSystem;

// A tent's level model springs in: a tilt back and a hop up and down, then dust on landing.
class TentBuildingUpgradeAnimation : public Behaviour, public IUpgradeAnimation {
public:
    static constexpr float kTiltSeconds = 0.8f;
    static constexpr float kTiltBackSeconds = 0.1f;
    static constexpr float kHopSeconds = 0.45f;
    static constexpr float kHopHeight = 3.0f;

    void Awake() override;
    void Play() override;

private:
    void PlayLandingDust() const;

    Vector3 _awakeScale = Vector3::one();
    Vector3 _awakeLocalPos;
    Vector3 _awakeLocalRot;
};

// A soldier's upgrade flash, and one effect per ammunition factory level.
class UnitUpgradeAnimation : public Behaviour, public IUpgradeAnimation {
public:
    Ref<ParticleSystem> _particleSystem;
    std::vector<Ref<ParticleSystem>> _upgradeParticles;

    void Play() override;
    // `index` is the factory's level - 1; out of range plays nothing.
    void PlayAmmoUpgrade(int index);
};

}  // namespace sv
