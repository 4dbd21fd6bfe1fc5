/*
 * Plays one-shot upgrade effects: transform tweens ending in dust for a tent, particle bursts for
 * a unit.
 */
#include "game/entities/animation/UpgradeAnimations.h"

#include "framework/utils/VectorExtensions.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void TentBuildingUpgradeAnimation::Awake() {
    _awakeScale = transform()->localScale();
    _awakeLocalPos = transform()->localPosition();
    _awakeLocalRot = transform()->localEulerAngles();
}

void TentBuildingUpgradeAnimation::Play() {
    Transform* t = transform();
    // A replay during the animation would leave two sets of tweens driving one transform, so the
    // old set is killed and the scale put back.
    Tweens::Kill(t);
    t->SetLocalScale(_awakeScale);

    TransformTweens::LocalRotate(t, {-30.0f, 0.0f, 0.0f}, kTiltSeconds).SetRelative();
    const Vector3 restRotation = _awakeLocalRot;
    // The tilt takes 0.8 s and the return 0.1 s, so both end at 0.9 s together with the two hop
    // halves of 0.45 s.
    TransformTweens::LocalRotate(t, restRotation, kTiltBackSeconds).SetDelay(kTiltSeconds);

    const Vector3 start = t->position();
    TransformTweens::Move(t, WithY(start, kHopHeight), kHopSeconds).SetEase(Ease::OutCubic);
    // The landing callback runs long after this call has returned, so it holds a Ref and checks it
    // again in case the tent is gone.
    const Ref<TentBuildingUpgradeAnimation> self(this);
    TransformTweens::Move(t, WithY(start, 0.0f), kHopSeconds)
        .SetDelay(kHopSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete([self] {
            if (const auto* tent = self.get()) {
                tent->PlayLandingDust();
            }
        });
}

void TentBuildingUpgradeAnimation::PlayLandingDust() const {
    if (auto* dust = GetComponentInChildren<ParticleSystem>()) {
        dust->Play();
    }
}

void UnitUpgradeAnimation::Play() {
    if (ParticleSystem* effect = _particleSystem.get()) {
        effect->Play();
    }
}

void UnitUpgradeAnimation::PlayAmmoUpgrade(int index) {
    if (index < 0 || index >= static_cast<int>(_upgradeParticles.size())) {
        return;
    }
    // An unassigned entry is skipped just like an index out of range.
    if (ParticleSystem* effect = _upgradeParticles[static_cast<std::size_t>(index)].get()) {
        effect->Play();
    }
}

}  // namespace sv
