#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

class AudioSource;
class CD_SoundList;
class Material;
class MeshRenderer;
class ParticleSystem;

// The enemy flag of a section: while the player holds the pole the enemy cloth comes down,
// turns into ours and goes back up. The flag handler reads the progress and ends the section.
class FlagPole : public Behaviour {
public:
    static constexpr float kSwitchProgress = 0.5f;

    Ref<Transform> flagPointA;  // top
    Ref<Transform> flagPointB;  // bottom
    std::shared_ptr<Material> defaultMaterial;
    std::shared_ptr<Material> switchMaterial;
    Ref<MeshRenderer> meshRenderer;
    Ref<MeshRenderer> requiredRankMeshRenderer;
    std::vector<Ref<ParticleSystem>> successParticles;
    Ref<CD_SoundList> _cdSoundList;  // the game's own when not authored
    Ref<AudioSource> successAudio;
    Ref<AudioSource> flagAudio;

    float animProgress() const { return _animationProgress; }
    bool hasSetEnemyFlag() const { return _hasSetEnemyFlag; }

    void OnEnable() override;
    // Advances the capture by frame time × mult.
    void FlagPoleAnimationUpdate(float mult);
    void PlaySuccessParticles();
    void ResetAnimValues();
    // Test aid: a full capture in 2 s, the rate itself rising from 0 to 1.
    void TestFlagAnim();

private:
    void PlayFlagSoundWhenDue();
    void PlaceCloth(const Vector3& position, float width);

    float _animationProgress = 0.0f;
    float _lastAnimUpdateTime = 0.0f;
    bool _hasSetEnemyFlag = false;
};

}  // namespace sv
