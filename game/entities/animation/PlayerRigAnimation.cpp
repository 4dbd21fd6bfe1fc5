/*
 * Turns the animator's IsAiming flag into the player's pose, frame by frame. The gun-root handler
 * copies the flag into the IK component and slides the gun between two markers, while the rig
 * blend eases idle and aim weights that add up to 1 and starts a fire kick on top. In the
 * animator's IK pass the limbs are then pinned to whichever targets are assigned. Unassigned
 * references are skipped.
 */
#include "game/entities/animation/PlayerRigAnimation.h"

#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Rig.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

// Same order as the targets array in OnAnimatorIK, where one index picks both goal and target;
// reordering one alone would send a hand to a foot's target.
constexpr AvatarIKGoal kLimbGoals[] = {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand,
                                       AvatarIKGoal::RightFoot, AvatarIKGoal::LeftFoot};

void SetWeight(const Ref<Rig>& rig, float weight) {
    if (Rig* r = rig.get()) {
        r->SetWeight(weight);
    }
}

}  // namespace

void IKControl::Start() {
    animator = GetComponent<Animator>();
    if (Animator* a = animator.get()) {
        spine = a->GetBoneTransform(HumanBodyBones::Spine);
    }
}

void IKControl::OnAnimatorIK(int /*layerIndex*/) {
    Animator* a = animator.get();
    if (a == nullptr) {
        return;
    }
    if (!ikActive) {
        for (const AvatarIKGoal hand : {AvatarIKGoal::RightHand, AvatarIKGoal::LeftHand}) {
            a->SetIKPositionWeight(hand, 0.0f);
            a->SetIKRotationWeight(hand, 0.0f);
        }
        a->SetLookAtWeight(0.0f);
        return;
    }
    if (Transform* bone = spine.get(); allowSpineRot && bone != nullptr) {
        bone->SetLocalRotation(spineRotation);
    }
    if (const Transform* look = lookObj.get()) {
        a->SetLookAtWeight(1.0f);
        a->SetLookAtPosition(look->position());
    }
    const Ref<Transform>* targets[] = {&rightHandObj, &leftHandObj, &rightFootObj, &leftFootObj};
    for (int i = 0; i < 4; ++i) {
        const Transform* target = targets[i]->get();
        if (target == nullptr) {
            continue;
        }
        a->SetIKPositionWeight(kLimbGoals[i], 1.0f);
        a->SetIKRotationWeight(kLimbGoals[i], 1.0f);
        a->SetIKPosition(kLimbGoals[i], target->position());
        a->SetIKRotation(kLimbGoals[i], target->rotation());
    }
}

void PlayerGunRootAnimationHandler::Update() {
    const Animator* a = playerAnimator.get();
    const bool aiming = a != nullptr && a->GetBool(kIsAiming);
    if (IKControl* ik = ikControl.get()) {
        ik->ikActive = aiming;
    }
    // At three units a second a full slide takes a third of a second, and a change of aim midway
    // turns back from the value reached.
    _currentLerp = Mathf::MoveTowards(_currentLerp, aiming ? 0.0f : 1.0f,
                                      kLerpSpeed * Time::deltaTime());
    Transform* root = gunRoot.get();
    const Transform* aim = pointAim.get();
    const Transform* idle = pointIdle.get();
    if (root == nullptr || aim == nullptr || idle == nullptr) {
        return;
    }
    root->SetRotation(Quaternion::Slerp(aim->rotation(), idle->rotation(), _currentLerp));
    root->SetPosition(Vector3::Lerp(aim->position(), idle->position(), _currentLerp));
}

void PlayerWeaponAnimatorRigBlend::Update() {
    const Animator* a = playerAnimator.get();
    if (a == nullptr) {
        return;
    }
    const AnimatorStateInfo state = a->GetCurrentAnimatorStateInfo(kWeaponLayer);
    const bool firing = state.IsName(kFiringState);
    const bool blocked = state.IsName(kSittingState) || state.IsName(kDeathState);

    const float target = a->GetBool(kIsAiming) ? 1.0f : 0.0f;
    // Closes a share of the gap per frame: 0.31 of it at 0.02 s. Clamp01 keeps a frame longer than
    // about 0.065 s from overshooting. This runs before the blocked exit, so the weight keeps
    // following the aim while sitting.
    _weight += (target - _weight) * Mathf::Clamp01(kBlendSpeed * Time::deltaTime());

    if (blocked) {
        SetWeight(idleRig, 0.0f);
        SetWeight(aimRig, 0.0f);
        SetWeight(fireRig, 0.0f);
        return;
    }
    SetWeight(idleRig, 1.0f - _weight);
    SetWeight(aimRig, _weight);
    // A running kick is not restarted, so staying in the firing state gives one kick after
    // another, a fire delay apart.
    if (firing && !_fireTween.IsActive()) {
        StartFireKick();
    }
}

void PlayerWeaponAnimatorRigBlend::StartFireKick() {
    // The tweened value runs from 0 to 2 and is folded at 1, so 1.5 gives weight 0.5. OutQuint
    // passes 1 after roughly an eighth of the time: a sharp rise, then a long fall.
    const Ref<Rig> rig = fireRig;
    // Up to full weight and back within one fire delay.
    _fireTween = Tweens::FromTo(0.0f, 2.0f, CurrentFireDelay(),
                                [rig](const float& v) { SetWeight(rig, v < 1.0f ? v : 2.0f - v); })
                     .SetEase(Ease::OutQuint)
                     .SetTarget(this);
}

// Read again for each kick, so a weapon change sets the pace of the next one; 0 without a list,
// weapon or weaponVo.
float PlayerWeaponAnimatorRigBlend::CurrentFireDelay() const {
    const WeaponList* list = weaponList.get();
    const BaseWeapon* weapon = list != nullptr ? list->currentSelectedWeapon() : nullptr;
    return weapon != nullptr && weapon->weaponVo ? weapon->weaponVo->fireDelay : 0.0f;
}

}  // namespace sv
