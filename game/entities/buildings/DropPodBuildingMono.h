#pragma once

#include <memory>

#include "game/data/vo/DropPodBuildingVo.h"
#include "game/entities/buildings/BaseBuildingMono.h"

namespace sv {

class Animator;
class ImpulseSource;
class MeshRenderer;
class ParticleSystem;

// The drop pod: comes down on a rocket, waits with its countdown ring and opens to deliver
// the mech to the player.
class DropPodBuildingMono : public BaseBuildingMono {
public:
    static constexpr float kDropHeight = 15.0f;
    static constexpr float kDropSeconds = 2.0f;
    static constexpr float kOpenSeconds = 0.5f;
    // Seconds a pod waits on the ground; the ring is full when they have run out.
    static constexpr float kLifetime = 60.0f;

    static int OpenValue();
    static int Timer();

    Ref<Transform> buttonVisualRoot;
    Ref<Transform> interactionRoot;
    Ref<Transform> dropPodContentRoot;
    Ref<GameObject> rvAdVisuals;
    Ref<GameObject> rvTicketVisuals;
    Ref<ParticleSystem> onDroppedParticle;
    Ref<ParticleSystem> rocketParticle;
    Ref<ParticleSystem> openParticle;
    Ref<ImpulseSource> impulseSource;
    Ref<MeshRenderer> timerRenderer;
    Ref<Animator> dropPodAnimator;
    bool isPlayerPressingButton = false;

    std::shared_ptr<BaseGameEntityVo> baseGameEntityVo() const override { return _dropPodBuildingVo; }
    const std::shared_ptr<DropPodBuildingVo>& dropPodBuildingVo() const { return _dropPodBuildingVo; }
    Vector3 dropPodContentPos() const;

    void PlayDropPodDropAnimationAt(const Vector3& point);
    void OpenDropPod();
    void SetDropPodContentVisible(bool isVisible);
    void SetRvTicketVisualsEnabled(bool isEnabled);
    void OnPlayerPressButton() { isPlayerPressingButton = true; }
    void OnPlayerExitButton() { isPlayerPressingButton = false; }

    void Update() override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;

private:
    void ResetDropPod();
    void OpenDropPodInstant();
    void ShowButtonAndInteraction(bool shown);
    void ShowContent(bool shown);
    void SetOpenValue(float value);

    std::shared_ptr<DropPodBuildingVo> _dropPodBuildingVo;
};

}  // namespace sv
