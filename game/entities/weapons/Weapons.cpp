/*
 * Shows the shots of three weapons, each after the base fire effect. The mech counts shots to
 * choose a muzzle, the minigun resets a 0 to 1 recoil value that Update raises again, and the
 * cannon starts tweens that run by themselves.
 */
#include "game/entities/weapons/MechWeapon.h"
#include "game/entities/weapons/MinigunWeapon.h"
#include "game/entities/weapons/TankCannon.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void MechWeapon::Awake() {
    BaseWeapon::Awake();
    muzzle = muzzle2;
}

void MechWeapon::DoFireEffect() {
    BaseWeapon::DoFireEffect();
    // Shot 0 flashes at muzzle2 and selects muzzle1; shot 1 flashes at muzzle1 and selects
    // muzzle2. Shot 2 has no flash and resets the count, with muzzle2 already selected for the
    // next round.
    const int shot = _fireCount++;
    if (shot == 0) {
        Play(muzzle2Particle);
        muzzle = muzzle1;
    } else if (shot == 1) {
        Play(muzzle1Particle);
        muzzle = muzzle2;
    } else {
        _fireCount = 0;
    }
}

void MinigunWeapon::Start() {
    if (barrel) {
        _barrelAwakeLocalPos = barrel->localPosition();
        _barrelRecoilPos = _barrelAwakeLocalPos + Vector3::back() * 0.2f;
    }
}

void MinigunWeapon::Update() {
    _barrelLerp = Mathf::Clamp01(_barrelLerp + Time::deltaTime() * kReturnSpeed);
    if (!barrel) {
        return;
    }
    if (Transform* holder = barrel->parent()) {
        // The holder takes the kick so that it stays apart from the barrel's spin. At 0 it sits
        // 0.5 back, at 0.5 it sits 0.25 back, at 1 it is at rest.
        holder->SetLocalPosition(
            Vector3::Lerp(Vector3::back() * kRecoil, Vector3::zero(), _barrelLerp));
    }
    if (_barrelLerp < kSpinningBelow) {
        barrel->Rotate(Vector3::forward() * (kSpinDegreesPerSecond * Time::deltaTime()));
    }
}

void MinigunWeapon::DoFireEffect() {
    BaseWeapon::DoFireEffect();
    // A shot during the recoil doesn't restart it; otherwise rapid fire would pin the barrel at
    // the back.
    if (_barrelLerp > kSpinningBelow) {
        _barrelLerp = 0.0f;
    }
    Play(minigunParticle);
}

void TankCannon::DoFireEffect() {
    BaseWeapon::DoFireEffect();
    Play(tankMuzzleParticle);
    if (playAnimation && animMuzzle && animRoot) {
        PlayRecoil();
    }
}

void TankCannon::PlayRecoil() {
    constexpr float kSwingBackAt = 0.45f;
    constexpr float kSettleAt = 1.2f;
    constexpr float kSettleDuration = 0.5f;
    TransformTweens::PunchPosition(animMuzzle.get(), Vector3::back() * muzzlePunch,
                                   muzzlePunchDuration, 1, 0.0f);
    TransformTweens::PunchPosition(animRoot.get(), Vector3::up(),
                                   bodyUpwardsForce + bodyUpwardsDuration, 1, 0.0f);
    // The muzzle's right side in the root's space, so the body rocks along the line of fire
    // wherever the muzzle points.
    const Vector3 axis = animRoot->InverseTransformDirection(animMuzzle->right());
    Transform* root = animRoot.get();
    Sequence rock = Tweens::MakeSequence();
    rock.Insert(0.0f, TransformTweens::LocalRotate(root, axis * -bodyRotation, bodyRotationDuration)
                          .SetRelative()
                          .SetEase(Ease::OutSine));
    rock.Insert(kSwingBackAt,
                TransformTweens::LocalRotate(root, axis * bodyRotation, 2.0f * bodyRotationDuration)
                    .SetRelative()
                    .SetEase(Ease::OutBounce));
    // Absolute, unlike the two relative turns before it, so the body ends at identity whatever
    // rotation they left.
    rock.Insert(kSettleAt, TransformTweens::LocalRotateQuaternion(root, Quaternion::identity(),
                                                                  kSettleDuration));
    rock.SetTarget(root);
}

}  // namespace sv
