/*
 * Drives a flag change from a single progress value between 0 and 1, which sets the cloth's
 * height, width and material. Enabling resets that value and prepares both sounds; repeated
 * animation updates then advance it and restart the flag sound as needed. The success effects are
 * separate: progress reaching 1 does not trigger them here, so the caller has to.
 */
#include "game/entities/vehicles/FlagPole.h"

#include "game/data/config/CD_SoundList.h"
#include "game/data/models/ConfigAsset.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

// When the list lacks the type, the source keeps the clip it already has. A spatial blend of 0
// makes the sound plain 2D, equally loud at any distance.
void FlatSound(const Ref<AudioSource>& source, const CD_SoundList* list, SoundType type) {
    AudioSource* s = source.get();
    if (s == nullptr) {
        return;
    }
    if (list != nullptr && list->Contains(type)) {
        s->SetClip(list->Get(type)->clip);
    }
    s->spatialBlend = 0.0f;
}

}  // namespace

void FlagPole::OnEnable() {
    if (!_cdSoundList) {
        _cdSoundList = LoadConfigAsset<CD_SoundList>();
    }
    ResetAnimValues();
    FlatSound(flagAudio, _cdSoundList.get(), SoundType::FLAG_DROPPING);
    FlatSound(successAudio, _cdSoundList.get(), SoundType::BASE_CAPTURED);
}

// Leaves the cloth where it stands; its place and width change with the next animation update. The
// sound timer is kept too, so a reset does not restart the sound early.
void FlagPole::ResetAnimValues() {
    if (MeshRenderer* cloth = meshRenderer.get()) {
        cloth->SetSharedMaterial(defaultMaterial);
    }
    _hasSetEnemyFlag = false;
    _animationProgress = 0.0f;
}

void FlagPole::FlagPoleAnimationUpdate(float mult) {
    PlayFlagSoundWhenDue();
    _animationProgress = Mathf::Clamp01(_animationProgress + Time::deltaTime() * mult);
    const Transform* top = flagPointA.get();
    const Transform* bottom = flagPointB.get();
    // Each half of the progress is stretched to a full 0 to 1: at 0.25, t is 0.5 and the cloth
    // hangs halfway down at half width.
    if (_animationProgress < kSwitchProgress) {
        // The enemy cloth comes down and narrows away.
        const float t = Mathf::Clamp01(2.0f * _animationProgress);
        if (top != nullptr && bottom != nullptr) {
            PlaceCloth(Vector3::Lerp(top->position(), bottom->position(), t), 1.0f - t);
        }
        return;
    }
    // The material changes once, around the point where the width is near zero, so the swap is
    // hardly seen.
    if (!_hasSetEnemyFlag) {
        if (MeshRenderer* cloth = meshRenderer.get()) {
            cloth->SetSharedMaterial(switchMaterial);
        }
        _hasSetEnemyFlag = true;
    }
    // Ours goes up and widens out.
    const float t = Mathf::Clamp01(2.0f * (_animationProgress - kSwitchProgress));
    if (top != nullptr && bottom != nullptr) {
        PlaceCloth(Vector3::Lerp(bottom->position(), top->position(), t), t);
    }
}

void FlagPole::PlayFlagSoundWhenDue() {
    AudioSource* source = flagAudio.get();
    if (source == nullptr || !source->clip()) {
        return;
    }
    // Updates come far more often than the clip ends, so it is started again only after its full
    // length has passed.
    if (Time::time() - _lastAnimUpdateTime > source->clip()->length) {
        source->Play();
        _lastAnimUpdateTime = Time::time();
    }
}

void FlagPole::PlaceCloth(const Vector3& position, float width) {
    if (MeshRenderer* cloth = meshRenderer.get()) {
        cloth->transform()->SetPosition(position);
        cloth->transform()->SetLocalScale({width, 1.0f, 1.0f});
    }
}

void FlagPole::PlaySuccessParticles() {
    for (const Ref<ParticleSystem>& effect : successParticles) {
        if (ParticleSystem* ps = effect.get()) {
            ps->Play();
        }
    }
    if (AudioSource* source = successAudio.get()) {
        source->Play();
    }
}

void FlagPole::TestFlagAnim() {
    ResetAnimValues();
    const Ref<FlagPole> self(this);
    // The tweened value is passed as the rate, not the progress: averaging 0.5 over 2 seconds, it
    // adds up to about 1.
    Tweens::FromTo(0.0f, 1.0f, 2.0f,
                   [self](const float& mult) {
                       if (FlagPole* pole = self.get()) {
                           pole->FlagPoleAnimationUpdate(mult);
                       }
                   })
        .SetEase(Ease::Linear)
        .SetTarget(this);
}

}  // namespace sv
