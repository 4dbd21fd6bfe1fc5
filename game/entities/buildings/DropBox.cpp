/*
 * Takes a supply crate through its drop, landed and open states by mixing physics with tweens.
 * Awake records the rest poses that later resets restore. DropAnimation lifts the crate, hands it
 * to physics and starts the parachute fold, whose completion marks the drop as done and shows the
 * interactable part. That completion rests on the tween's timing and not on contact with the
 * ground. MakeDropped sets the landed state directly, and MakeOpen turns the panels without a
 * swing.
 */
#include "game/entities/buildings/DropBox.h"

#include <string_view>

#include "game/data/config/CD_SoundList.h"
#include "game/data/models/ConfigAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/audio/AudioClipAsset.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/RenderTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

// Where a panel of that name turns to when the crate opens; none stays.
const Vector3* OpenRotationOf(std::string_view name) {
    // Static, so the pointers handed out stay valid after the call returns.
    static const Vector3 back{-90.0f, 0.0f, 0.0f};
    static const Vector3 front{90.0f, 0.0f, 0.0f};
    static const Vector3 left{0.0f, 0.0f, -90.0f};
    static const Vector3 right{0.0f, 0.0f, 90.0f};
    if (name == "Back" || name == "Top") {
        return &back;
    }
    if (name == "Front") {
        return &front;
    }
    if (name == "Left") {
        return &left;
    }
    if (name == "Right") {
        return &right;
    }
    return nullptr;
}

void SetKinematic(const Ref<Rigidbody>& body, bool kinematic) {
    if (Rigidbody* b = body.get()) {
        b->SetIsKinematic(kinematic);
    }
}

}  // namespace

void DropBox::Awake() {
    ShowInteractable(false);
    SetKinematic(rootBody, true);
    if (childBody) {
        _awakeChildPos = childBody->transform()->localPosition();
    }
    if (rootBody) {
        _awakeRootPos = rootBody->transform()->localPosition();
    }
    _awakeCreatePiecePos.clear();
    // An empty slot still adds an entry, which keeps entry i matched to piece i for ResetPieces.
    for (const auto& piece : createPieces) {
        _awakeCreatePiecePos.push_back(piece ? TransformVo(*piece->transform(), false) : TransformVo::Empty());
    }
}

void DropBox::ShowInteractable(bool shown) {
    if (interactableRoot) {
        interactableRoot->gameObject()->SetActive(shown);
    }
}

void DropBox::SetParachute(float openness) {
    if (SkinnedMeshRenderer* chute = parachute.get()) {
        chute->SetBlendShapeWeight(0, openness);
    }
}

void DropBox::SetBodiesKinematic() {
    SetKinematic(rootBody, true);
    SetKinematic(childBody, true);
}

void DropBox::PlaySound(SoundType type) {
    if (!_cdSoundList) {
        _cdSoundList = LoadConfigAsset<CD_SoundList>();
    }
    AudioSource* source = audioSource.get();
    const CD_SoundList* list = _cdSoundList.get();
    // A missing list, type, source or clip leaves the call silent.
    const AudioClipAsset* asset = list != nullptr && list->Contains(type) ? list->Get(type) : nullptr;
    if (source != nullptr && asset != nullptr && asset->clip != nullptr) {
        source->PlayOneShot(asset->clip);
    }
}

void DropBox::DropAnimation() {
    // Undoes an earlier opening: the panels return to their recorded poses, and the child body
    // gets its physics and collider back.
    ResetPieces();
    SetParachute(kParachuteOpen);
    hasCompletedDropAnimation = false;
    // A fold left over from an earlier drop would otherwise complete during this one and mark it
    // done too soon.
    _parachuteCloseTween.Kill();
    Rigidbody* root = rootBody.get();
    // Without a root body nothing falls and no fold starts, so the drop is not reported as
    // complete.
    if (root == nullptr) {
        return;
    }
    root->transform()->SetLocalPosition({0.0f, kDropHeight, 0.0f});
    root->transform()->SetLocalRotation(Quaternion::identity());
    if (childBody) {
        childBody->transform()->SetLocalPosition(_awakeChildPos);
        childBody->transform()->SetLocalRotation(Quaternion::identity());
    }
    root->SetIsKinematic(false);
    root->SetAngularVelocity({0.0f, 0.0f, kDropSpin});
    root->SetLinearDamping(kDropDamping);
    // VelocityChange ignores mass, so this adds 5 units per second downward whatever the crate
    // weighs.
    root->AddForce({0.0f, kDropPush, 0.0f}, ForceMode::VelocityChange);
    SkinnedMeshRenderer* chute = parachute.get();
    // The chute stays open for 3 seconds and folds over 1 more, so completion comes about 4
    // seconds after the drop starts.
    _parachuteCloseTween = Tweens::FromTo(kParachuteOpen, 0.0f, kFoldSeconds,
                                          [chute](const float& weight) {
                                              // A crate without a parachute still runs the tween,
                                              // because its completion is what ends the drop.
                                              if (chute != nullptr) {
                                                  chute->SetBlendShapeWeight(0, weight);
                                              }
                                          })
                               .SetTarget(this, [self = Ref<DropBox>(this)] { return static_cast<bool>(self); })
                               .SetDelay(kFoldDelay)
                               .OnComplete([this] {
                                   PlaySound(SoundType::DROP_BOX_DOWN);
                                   hasCompletedDropAnimation = true;
                                   ShowInteractable(true);
                               });
}

// The ground is at y 0: a body that fell through it is put back on it.
void DropBox::LateUpdate() {
    for (const auto& body : {rootBody, childBody}) {
        if (Rigidbody* b = body.get()) {
            Transform* t = b->transform();
            const Vector3 at = t->position();
            if (at.y < 0.0f) {
                // Only the height is corrected; the body's velocity is left as it is.
                t->SetPosition({at.x, 0.0f, at.z});
            }
        }
    }
}

// Keeps the fold from completing, with its landing sound, on a disabled crate.
void DropBox::OnDisable() { _parachuteCloseTween.Kill(); }

void DropBox::ResetPieces() {
    if (redExtra) {
        redExtra->gameObject()->SetActive(true);
    }
    ShowInteractable(false);
    if (Rigidbody* crate = childBody.get()) {
        crate->SetIsKinematic(false);
        if (Collider* collider = crate->GetComponent<Collider>()) {
            collider->SetEnabled(true);
        }
    }
    for (std::size_t i = 0; i < createPieces.size(); ++i) {
        Rigidbody* piece = createPieces[i].get();
        if (piece == nullptr) {
            continue;
        }
        Transform* t = piece->transform();
        // A panel still swinging open would overwrite the restored pose on the tween's next step.
        Tweens::Kill(t);
        // Pieces without a recorded pose, such as ones added after Awake, keep their current
        // transform.
        if (i < _awakeCreatePiecePos.size() && _awakeCreatePiecePos[i].isValid) {
            const TransformVo& pose = _awakeCreatePiecePos[i];
            t->SetLocalPosition(pose.position);
            t->SetLocalRotation(pose.rotation);
            t->SetLocalScale(pose.scale);
        }
        // Panels are posed through their transforms, so physics must not move them.
        piece->SetIsKinematic(true);
    }
}

void DropBox::ResetAnimation() {
    SetParachute(kParachuteOpen);
    ShowInteractable(false);
    SetBodiesKinematic();
    ResetPieces();
}

// Sets the same flag and interactable state as the fold's completion, but without the landing
// sound, and holds both bodies where they are.
void DropBox::MakeDropped() {
    SetParachute(0.0f);
    SetBodiesKinematic();
    ShowInteractable(true);
    hasCompletedDropAnimation = true;
}

void DropBox::OpenCreateAnim(float duration) {
    hasCompletedOpen = true;
    SetBodiesKinematic();
    if (Rigidbody* crate = childBody.get()) {
        Transform* t = crate->transform();
        // Keeps only the heading: a crate resting at (20, 130, 5) turns to (0, 130, 0), so the
        // panels open around an upright box.
        t->SetRotation(Quaternion::Euler(0.0f, t->rotation().eulerAngles().y, 0.0f));
        // The collider stays off until ResetPieces enables it again.
        if (Collider* collider = crate->GetComponent<Collider>()) {
            collider->SetEnabled(false);
        }
    }
    if (ParticleSystem* burst = explosionParticle.get()) {
        burst->Play();
    }
    if (redExtra) {
        redExtra->gameObject()->SetActive(false);
    }
    OpenCreateTween(duration);
}

void DropBox::OpenCreateTween(float duration) {
    PlaySound(SoundType::DROP_BOX_OPEN);
    for (const auto& piece : createPieces) {
        Rigidbody* body = piece.get();
        // An empty slot and a name without an open rotation, such as "Down", both give null and
        // are skipped.
        const Vector3* open = body != nullptr ? OpenRotationOf(body->gameObject()->name()) : nullptr;
        if (open == nullptr) {
            continue;
        }
        Transform* t = body->transform();
        // Ends an earlier swing so that two tweens do not drive the same panel.
        Tweens::Kill(t);
        if (duration <= 0.0f) {
            t->SetLocalRotation(Quaternion::Euler(open->x, open->y, open->z));
        } else {
            TransformTweens::LocalRotate(t, *open, duration).SetEase(Ease::OutBounce);
        }
    }
}

// Zero takes the branch that sets rotations directly, while the burst and the opening sound are
// still triggered.
void DropBox::MakeOpen() { OpenCreateAnim(0.0f); }

}  // namespace sv
