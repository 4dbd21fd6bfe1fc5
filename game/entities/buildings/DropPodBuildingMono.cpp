/*
 * Takes a pod through fall, landing and opening, switching its button, interaction area and
 * content on the way. A live drop starts in PlayDropPodDropAnimationAt and ends in its tween
 * callback, and OpenDropPod plays the opening. Progress is written to the bound data object, from
 * which OnUnitVoSet rebuilds the look without animation. Update separately turns the remaining
 * time in that data into the ring's shader value.
 */
#include "game/entities/buildings/DropPodBuildingMono.h"

#include "game/entities/buildings/RewardedButtonLook.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/cameras/ImpulseSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/rendering/Material.h"
#include "platform/engine/rendering/MeshRenderer.h"
#include "platform/engine/rendering/Shader.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

namespace {

const Vector3 kLandingShake{0.1f, 0.1f, 0.1f};

void SetActive(const Ref<Transform>& root, bool active) {
    if (Transform* t = root.get()) {
        t->gameObject()->SetActive(active);
    }
}

void Play(const Ref<ParticleSystem>& particles) {
    if (ParticleSystem* p = particles.get()) {
        p->Play();
    }
}

void Stop(const Ref<ParticleSystem>& particles) {
    if (ParticleSystem* p = particles.get()) {
        p->Stop();
    }
}

}  // namespace

int DropPodBuildingMono::OpenValue() {
    // The function-local static hashes the name once, on the first call; Timer keeps its shader
    // property id the same way.
    static const int id = Animator::StringToHash("OpenValue");
    return id;
}

int DropPodBuildingMono::Timer() {
    static const int id = Shader::PropertyToID("_Timer");
    return id;
}

Vector3 DropPodBuildingMono::dropPodContentPos() const {
    return dropPodContentRoot ? dropPodContentRoot->position() : transform()->position();
}

void DropPodBuildingMono::ShowButtonAndInteraction(bool shown) {
    SetActive(buttonVisualRoot, shown);
    SetActive(interactionRoot, shown);
}

void DropPodBuildingMono::ShowContent(bool shown) { SetActive(dropPodContentRoot, shown); }

void DropPodBuildingMono::SetOpenValue(float value) {
    if (Animator* animator = dropPodAnimator.get()) {
        animator->SetFloat(OpenValue(), value);
    }
}

void DropPodBuildingMono::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    BaseEntityMono::OnUnitVoSet(vo);
    _dropPodBuildingVo = std::dynamic_pointer_cast<DropPodBuildingVo>(vo);
    const auto& pod = _dropPodBuildingVo;
    if (pod == nullptr) {
        return;
    }
    // Resetting closes the pod and hides its content, so the opened step has to come after it. The
    // saved content flag is applied last and wins over both: an opened pod with isContentVisible
    // false comes back open but empty.
    if (pod->hasDropped) {
        ResetDropPod();
        const Vector3 at = transform()->position();
        transform()->SetPosition({at.x, 0.0f, at.z});
    }
    if (pod->hasOpened) {
        OpenDropPodInstant();
    }
    ShowContent(pod->isContentVisible);
}

void DropPodBuildingMono::ResetDropPod() {
    ShowButtonAndInteraction(true);
    Stop(openParticle);
    SetOpenValue(0.0f);
    ShowContent(false);
}

// An opened pod keeps its button look; only its interaction area is gone.
void DropPodBuildingMono::OpenDropPodInstant() {
    SetActive(buttonVisualRoot, true);
    SetActive(interactionRoot, false);
    ShowContent(true);
    SetOpenValue(1.0f);
}

void DropPodBuildingMono::PlayDropPodDropAnimationAt(const Vector3& point) {
    ShowButtonAndInteraction(false);
    // Stays false during the fall and turns true in the landing callback, so data bound again
    // mid-flight is not treated as landed.
    if (_dropPodBuildingVo) {
        _dropPodBuildingVo->hasDropped = false;
    }
    Transform* t = transform();
    t->SetPosition({point.x, kDropHeight, point.z});
    Play(rocketParticle);
    // InCubic starts slowly and speeds up: after 1 of the 2 s the pod has covered one eighth of
    // the 15 units and is still at height 13.125.
    TransformTweens::Move(t, {point.x, 0.0f, point.z}, kDropSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete([this, t] {
            ShowButtonAndInteraction(true);
            if (_dropPodBuildingVo) {
                _dropPodBuildingVo->hasDropped = true;
            }
            Play(onDroppedParticle);
            Stop(rocketParticle);
            if (ImpulseSource* shake = impulseSource.get()) {
                shake->GenerateImpulseAt(t->position(), kLandingShake);
            }
        });
}

void DropPodBuildingMono::OpenDropPod() {
    ShowButtonAndInteraction(false);
    if (_dropPodBuildingVo) {
        _dropPodBuildingVo->hasOpened = true;
    }
    ShowContent(true);
    if (Animator* animator = dropPodAnimator.get()) {
        // Put back to 0 first so that the half-second rise to 1 starts from the closed end,
        // whatever value was left before.
        animator->SetFloat(OpenValue(), 0.0f);
        RenderTweens::AnimatorFloat(animator, OpenValue(), 1.0f, kOpenSeconds);
    }
    Play(openParticle);
}

// Records the choice in the data as well, which ShowContent alone does not do; OnUnitVoSet reads
// it back on a restore.
void DropPodBuildingMono::SetDropPodContentVisible(bool isVisible) {
    ShowContent(isVisible);
    if (_dropPodBuildingVo) {
        _dropPodBuildingVo->isContentVisible = isVisible;
    }
}

void DropPodBuildingMono::SetRvTicketVisualsEnabled(bool isEnabled) {
    ShowRewardedButtonLook(rvAdVisuals, rvTicketVisuals, isEnabled);
}

void DropPodBuildingMono::Update() {
    MeshRenderer* ring = timerRenderer.get();
    if (ring == nullptr || _dropPodBuildingVo == nullptr) {
        return;
    }
    // With 60 s left the value is 0, with 45 s left it is 1 - 45/60 = 0.25, and at 0 s it is 1.
    // Nothing clamps it, so more than kLifetime left gives a negative value.
    ring->material()->SetFloat(Timer(), 1.0f - _dropPodBuildingVo->remainingTimeToDestroy / kLifetime);
}

}  // namespace sv
