#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

// The soldier of the lobby's studio: one look per stage of the campaign, standing idle.
class CharacterView : public Behaviour {
public:
    static constexpr const char* kForceIdle = "ForceIdle";

    Ref<Animator> animator;
    Ref<ParticleSystem> resurrectParticle;
    Ref<ParticleSystem> rankUpgradeParticle;
    // The looks in order, one object each.
    std::vector<Ref<GameObject>> visualRoots;

    static int ForceIdleHash();

    // Shows exactly one look; an index past the last shows the last.
    void SetCharacter(std::size_t lookIndex);
    void SetActive(bool active);
    // For the studio's own animations.
    void PlayRankUpgradeParticle();
    void PlayResurrectParticle();

    // The pose starts idle, whatever state the animator was left in.
    void Start() override;
};

}  // namespace sv
