#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class ParticleSystem;
class VirtualCamera;

// The nuke's blast: its particles and the shaking camera that watches them.
class NukeBombExplosion : public Behaviour {
public:
    static constexpr float kShakeGain = 3.0f;
    static constexpr float kShakeSeconds = 6.0f;

    NukeBombExplosion() = default;
    NukeBombExplosion(const NukeBombExplosion& other)
        : Behaviour(other), particleRoot(other.particleRoot), nukeCamera(other.nukeCamera), duration(other.duration) {}

    Ref<ParticleSystem> particleRoot;
    Ref<VirtualCamera> nukeCamera;
    // Seconds after which the launch command removes the explosion.
    float duration = 8.0f;

    // Plays the blast and shakes the camera from full strength down to still.
    void NukeGoBrrr();

    void OnDisable() override;

private:
    void SetShake(float gain);

    Tween _delayTween;
};

}  // namespace sv
