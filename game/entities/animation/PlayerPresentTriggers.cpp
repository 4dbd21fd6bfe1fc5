/*
 * Reacts to the player entering or leaving a trigger. The base class ignores other colliders and
 * forwards the rest to OnPlayerEnter or OnPlayerExit. Two subclasses switch a target object in
 * opposite senses, and a third can tween a target to a given pose.
 */
#include "game/entities/animation/PlayerPresentTriggers.h"

#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

bool IsPlayer(const Collider& other) {
    return other.GetComponent<PlayerSoldier>() != nullptr;
}

void SetShown(const Ref<GameObject>& target, bool shown) {
    if (GameObject* go = target.get()) {
        go->SetActive(shown);
    }
}

}  // namespace

void PlayerPresentTrigger::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) {
        OnPlayerEnter();
    }
}

void PlayerPresentTrigger::OnTriggerExit(Collider& other) {
    if (IsPlayer(other)) {
        OnPlayerExit();
    }
}

void HideGameObjectOnPlayerPresent::OnPlayerEnter() {
    SetShown(targetObject, false);
}

void HideGameObjectOnPlayerPresent::OnPlayerExit() {
    SetShown(targetObject, true);
}

void ShowGameObjectOnPlayerPresent::OnPlayerEnter() {
    SetShown(targetObject, true);
}

void ShowGameObjectOnPlayerPresent::OnPlayerExit() {
    SetShown(targetObject, false);
}

void TransformObjectOnPlayerPresent::MoveTo(const Ref<Transform>& pose) const {
    Transform* target = targetObject.get();
    const Transform* to = pose.get();
    // Both the target and the pose are needed; if either is missing, running tweens are left
    // untouched.
    if (target == nullptr || to == nullptr) {
        return;
    }
    // Ends tweens still running on the target, so a change of direction midway does not have old
    // and new moves pulling against each other. It has to precede the two calls below, or it would
    // end them too.
    Tweens::Kill(target);
    TransformTweens::Move(target, to->position(), duration).SetEase(ease);
    TransformTweens::RotateQuaternion(target, to->rotation(), duration).SetEase(ease);
}

}  // namespace sv
