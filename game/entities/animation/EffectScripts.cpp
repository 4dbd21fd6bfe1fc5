/*
 * Drives small visual effects: turning objects, blending a parachute, scrolling dashes, filling a
 * bar and sounding footsteps. The behaviours share no state with each other. Some act every frame
 * in Update or LateUpdate, while the parachute and the progress bar change only when called.
 */
#include "game/entities/animation/EffectScripts.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/engine/rendering/SkinnedMeshRenderer.h"
#include "platform/tween/RenderTweens.h"

namespace sv {

// Starting from the current position keeps a move made while disabled from counting as travel in
// the first Update.
void LookAtPositionDifference::OnEnable() {
    _prev = transform()->position();
}

void LookAtPositionDifference::Update() {
    Transform* t = transform();
    const Vector3 position = t->position();
    const Vector3 back = (_prev - position).normalized();
    _prev = position;
    // Without movement there is no direction to face, so the rotation stays.
    if (back == Vector3::zero()) {
        return;
    }
    // The right-hand factor applies first: it turns forward onto overrideForward before the look
    // rotation is applied.
    const Quaternion target = Quaternion::LookRotation(back, Vector3::up()) *
                              Quaternion::FromToRotation(Vector3::forward(), overrideForward);
    t->SetRotation(
        Quaternion::RotateTowards(t->rotation(), target, rotationSpeed * Time::deltaTime()));
}

void RotateToCamera::OnEnable() {
    const CameraBrain* brain = CameraBrain::active();
    _camera = brain != nullptr ? brain->OutputCamera() : nullptr;
}

void RotateToCamera::LateUpdate() {
    const Camera* camera = _camera.get();
    if (camera == nullptr) {
        return;
    }
    Transform* t = transform();
    Vector3 toCamera = camera->transform()->position() - t->position();
    // Dropping the height difference keeps the object upright. A camera straight above leaves a
    // zero vector, and the rotation is then left alone.
    toCamera.y = 0.0f;
    toCamera = toCamera.normalized();
    if (toCamera != Vector3::zero()) {
        t->SetRotation(Quaternion::LookRotation(toCamera, Vector3::up()));
    }
}

void Parachute::BlendTo(float weight, float duration) {
    // Stops the previous blend first, so that an Open during a Close does not leave two tweens
    // driving the same shape.
    _tween.Kill();
    _tween = RenderTweens::BlendShape(_skinnedMeshRenderer.get(), 0, weight, duration);
}

void PlayDiscIndicatorAnimation::Update() {
    Disc* d = disc.get();
    if (d == nullptr) {
        return;
    }
    d->DashOffset += speed * Time::deltaTime();
    if (d->DashOffset > 1.0f) {
        d->DashOffset = 0.0f;
    }
}

void RectangleProgress::Fill(float ratio) {
    if (!rectangle) {
        rectangle = GetComponent<Rectangle>();
    }
    Rectangle* r = rectangle.get();
    if (r == nullptr) {
        return;
    }
    const float h = r->Height;
    // Heights are measured from the rectangle's centre: with a height of 2, ratio 0 puts the edge
    // at -1, 0.5 at 0 and 1 at 1.
    r->FillLinearStart = Vector3::up() * (h * ratio - h / 2.0f);
    r->FillLinearEnd = r->FillLinearStart + Vector3::up() * kEdgeWidth;
}

void FootHitParticle::LateUpdate() {
    const float y = transform()->position().y;
    // The flag limits the sound to one play per descent. It clears only above the threshold; at
    // exactly kGroundHeight it keeps its value.
    if (y < kGroundHeight && !_hasHitGround) {
        _hasHitGround = true;
        if (AudioSource* source = audioSource.get()) {
            source->Play();
        }
    } else if (y > kGroundHeight) {
        _hasHitGround = false;
    }
}

}  // namespace sv
