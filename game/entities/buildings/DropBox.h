#pragma once

#include <memory>
#include <vector>

#include "game/data/enums/SoundType.h"
#include "game/data/vo/TransformVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class AudioSource;
class CD_SoundList;
class ParticleSystem;
class Rigidbody;
class SkinnedMeshRenderer;

// The supply crate's body: it falls from the sky on a parachute that folds once it has
// landed, and bursts its panels open for the tags inside.
class DropBox : public Behaviour {
public:
    static constexpr float kDropHeight = 30.0f;
    static constexpr float kDropSpin = 30.0f;
    static constexpr float kDropDamping = 2.0f;
    static constexpr float kDropPush = -5.0f;
    static constexpr float kFoldDelay = 3.0f;
    static constexpr float kFoldSeconds = 1.0f;
    static constexpr float kParachuteOpen = 100.0f;

    Ref<Rigidbody> rootBody;
    Ref<Rigidbody> childBody;
    // The panels, known by their names: "Back", "Top", "Down", "Front", "Left", "Right".
    std::vector<Ref<Rigidbody>> createPieces;
    Ref<ParticleSystem> explosionParticle;
    Ref<Transform> redExtra;
    // Blend shape 0 is how open the parachute is: 100 open, 0 folded.
    Ref<SkinnedMeshRenderer> parachute;
    Ref<Transform> interactableRoot;
    Ref<AudioSource> audioSource;

    bool hasCompletedDropAnimation = false;
    bool hasCompletedOpen = false;

    void DropAnimation();
    // Panels turned open over `duration` seconds; at once for 0.
    void OpenCreateAnim(float duration);
    void MakeDropped();
    void MakeOpen();
    void ResetAnimation();

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ResetPieces();
    void SetBodiesKinematic();
    void SetParachute(float openness);
    void ShowInteractable(bool shown);
    void PlaySound(SoundType type);
    void OpenCreateTween(float duration);

    Tween _parachuteCloseTween;
    Vector3 _awakeRootPos;
    Vector3 _awakeChildPos;
    std::vector<TransformVo> _awakeCreatePiecePos;
    Ref<CD_SoundList> _cdSoundList;
};

}  // namespace sv
