#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/animation/AnimatorInterfaces.h"
#include "platform/engine/math/Math.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class Animator;
class Rig;
class WeaponList;

// The player's hands, feet, gaze and spine in the animator's inverse-kinematics pass.
class IKControl : public Behaviour, public IAnimatorIKReceiver {
public:
    Ref<Animator> animator;
    bool ikActive = false;
    Ref<Transform> rightHandObj;
    Ref<Transform> leftHandObj;
    Ref<Transform> lookObj;
    Ref<Transform> rightFootObj;
    Ref<Transform> leftFootObj;
    bool allowSpineRot = false;
    Quaternion spineRotation = Quaternion::identity();
    Ref<Transform> spine;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;
};

// Slides the gun root between its aiming and idle poses as the animator aims.
class PlayerGunRootAnimationHandler : public Behaviour {
public:
    static constexpr float kLerpSpeed = 3.0f;
    static inline const char* const kIsAiming = "IsAiming";

    Ref<Transform> pointAim;
    Ref<Transform> pointIdle;
    Ref<Transform> gunRoot;
    Ref<Animator> playerAnimator;
    Ref<IKControl> ikControl;

    float currentLerp() const { return _currentLerp; }
    void Update() override;

private:
    float _currentLerp = 1.0f;  // 0 aiming, 1 idle
};

// Blends the idle, aim and fire rigs of the player's weapon from the animator's upper layer;
// sitting and dying switch every rig off.
class PlayerWeaponAnimatorRigBlend : public Behaviour {
public:
    static constexpr int kWeaponLayer = 1;
    static constexpr float kBlendSpeed = 15.5f;
    static inline const char* const kIsAiming = "IsAiming";
    static inline const char* const kFiringState = "Firing Rifle";
    static inline const char* const kSittingState = "Male Sitting Pose";
    static inline const char* const kDeathState = "Falling Back Death";

    Ref<Animator> playerAnimator;
    Ref<Rig> idleRig;
    Ref<Rig> aimRig;
    Ref<Rig> fireRig;
    Ref<WeaponList> weaponList;

    float weight() const { return _weight; }
    void Update() override;
    void OnDestroy() override { _fireTween.Kill(); }

private:
    void StartFireKick();
    float CurrentFireDelay() const;

    Tween _fireTween;
    float _weight = 0.0f;
};

}  // namespace sv
