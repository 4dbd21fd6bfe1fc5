#include "game/entities/buildings/NukeBombExplosion.h"

#include "platform/engine/cameras/VirtualCamera.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/tween/Tweens.h"

namespace sv {

void NukeBombExplosion::SetShake(float gain) {
    if (VirtualCamera* camera = nukeCamera.get()) {
        camera->noise.AmplitudeGain = gain;
    }
}

void NukeBombExplosion::NukeGoBrrr() {
    if (ParticleSystem* particles = particleRoot.get()) {
        particles->Play();
    }
    // The old shake settles to 0 as it dies, so it goes before the new one starts.
    _delayTween.Kill();
    SetShake(kShakeGain);
    _delayTween = Tweens::FromTo(kShakeGain, 0.0f, kShakeSeconds, [this](const float& gain) { SetShake(gain); })
                      .SetTarget(this, [self = Ref<NukeBombExplosion>(this)] { return static_cast<bool>(self); })
                      .OnKill([this] { SetShake(0.0f); });
}

void NukeBombExplosion::OnDisable() { _delayTween.Kill(); }

}  // namespace sv
