/*
 * Seats a driver on a plane, flies it through its PlaneController, and each frame places an aim
 * marker and then bombs enemies around it. Seating moves two transforms, the soldier's object and
 * his animator, and PutDriverBack undoes both for detaching and for disabling. The marker's
 * transform links the two steps of Update, so placing it has to come first for the bomb to use
 * this frame's position.
 */
#include "game/entities/mounts/PlaneMount.h"

#include "game/entities/mounts/MountShot.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/vehicles/PlaneController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"

namespace sv {

namespace {

void SeatAt(Transform& body, const Vector3& localPosition) {
    body.SetLocalPosition(localPosition);
    body.SetLocalRotation(Quaternion::identity());
}

}  // namespace

void PlaneMount::Move(const Vector3& direction) {
    if (allowControl && planeController) {
        planeController->Motion(direction, speed);
    }
    // The loop follows the stick even while allowControl is off or no controller is set.
    SoundLoop(direction.magnitude());
}

void PlaneMount::AttachDriver(PlayerSoldier& soldier) {
    if (hasDriver()) {
        return;
    }
    Transform* body = soldier.transform();
    body->SetParent(transform(), false);
    SeatAt(*body, kSeatOffset);
    if (auto* animator = soldier.GetComponentInChildren<Animator>(true)) {
        _playerAnimator = animator;
        animator->transform()->SetParent(ridePoint ? ridePoint.get() : transform(), false);
        SeatAt(*animator->transform(), Vector3::zero());
    }
    // Both links are in place before OnMountAttached, so the soldier's handler can already use
    // them.
    currentDriver = &soldier;
    soldier.currentMount = this;
    soldier.OnMountAttached();
}

// The soldier back beside the plane and his body back in him.
void PlaneMount::PutDriverBack() {
    PlayerSoldier* soldier = currentDriver.get();
    soldier->transform()->SetParent(transform()->parent(), true);
    if (_playerAnimator) {
        _playerAnimator->transform()->SetParent(soldier->transform(), false);
        SeatAt(*_playerAnimator->transform(), Vector3::zero());
    }
}

void PlaneMount::DetachCurrentDriver() {
    if (!hasDriver()) {
        return;
    }
    PutDriverBack();
    // Taken before currentDriver is cleared, because the soldier is still needed for the callback,
    // which runs with both links already gone.
    PlayerSoldier* soldier = currentDriver.get();
    _playerAnimator = nullptr;
    soldier->currentMount = nullptr;
    currentDriver = nullptr;
    soldier->OnMountDetached();
}

// A plane switched off does not take its pilot with it.
void PlaneMount::OnDisable() {
    // Only transforms move here; the links stay set, so a later DetachCurrentDriver can still
    // clear them and notify the soldier.
    if (currentDriver && _playerAnimator) {
        PutDriverBack();
    }
}

void PlaneMount::OnReturnFromPool() {
    if (planeController) {
        planeController->SetControlRootIn();
    }
    BaseMount::OnReturnFromPool();
}

Transform* PlaneMount::FlyingBody() const {
    if (planeController && planeController->planeMovementRoot) {
        return planeController->planeMovementRoot.get();
    }
    return transform();
}

void PlaneMount::Update() {
    PlaceIndicator();
    DropBombOnEnemies();
}

// High up the aim point shows on the ground under the plane; low down it hides but keeps
// its last place.
void PlaneMount::PlaceIndicator() {
    if (!hitPointIndicator) {
        return;
    }
    const Vector3 at = FlyingBody()->position();
    // A height of exactly 8 counts as low. A body at (12, 15, 40) puts the marker at (12, 0.1,
    // 40).
    const bool high = at.y > kIndicatorAbove;
    hitPointIndicator->gameObject()->SetActive(high);
    if (high) {
        hitPointIndicator->SetPosition({at.x, kIndicatorHeight, at.z});
        hitPointIndicator->SetRotation(Quaternion::LookRotation(Vector3::down(), Vector3::forward()));
    }
}

void PlaneMount::DropBombOnEnemies() {
    if (!hitPointIndicator || !baseWeapon || bombCount <= 0) {
        return;
    }
    // The position is read whether or not the marker is shown, so low down the check runs around
    // its last place.
    const Vector3 aim = hitPointIndicator->position();
    if (!Physics::CheckSphere(aim, detectRadius, LayerMask::GetMask({"Enemy"})) || !baseWeapon->canFire()) {
        return;
    }
    baseWeapon->DoFireEffect();
    --bombCount;
    // MountShot dereferences the weapon's statistics, so hasStats must hold before it is called.
    // The bomb has already been counted by then.
    if (SpawnProjectile.size() == 0 || !baseWeapon->hasStats()) {
        return;
    }
    ProjectileSpawnArgsVo bomb =
        MountShot(*baseWeapon, baseWeapon->muzzle ? *baseWeapon->muzzle : *baseWeapon->transform());
    bomb.targetAsVector = aim;
    bomb.firedTeam = 0;
    SpawnProjectile.Raise(bomb);
}

void PlaneMount::OnUnitDied() {
    BaseMount::OnUnitDied();
    if (!pfDestroyed) {
        return;
    }
    // The wreck takes its pose from the flying body, which may sit away from the plane's root, and
    // leaves along that body's forward axis at the configured speed.
    const Transform* body = FlyingBody();
    GameObject* wreck = Object::Instantiate(pfDestroyed.get(), body->position(), body->rotation(), transform()->parent());
    if (auto* rb = wreck != nullptr ? wreck->GetComponent<Rigidbody>() : nullptr) {
        rb->SetVelocity(body->forward() * speed);
        rb->AddRelativeTorque(kWreckSpin, ForceMode::VelocityChange);
    }
}

}  // namespace sv
