/*
 * Seats a driver on the mount and fires its weapons at the target he has detected. AttachDriver
 * adds the followers and links both sides; DetachCurrentDriver undoes this. Each frame Update
 * tells the derived mount when a target appears or is lost, aims, and lets each ready weapon fire,
 * with Fire raising SpawnProjectile for the shot. HeadingOf and TurnToward are there for derived
 * mounts that steer by their velocity.
 */
#include "game/entities/mounts/BasePlayerMount.h"

#include "game/entities/animation/FakeChild.h"
#include "game/entities/mounts/MountShot.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace sv {

namespace {

constexpr float kMovingAbove = 0.01f;

}  // namespace

void BasePlayerMount::AttachDriver(PlayerSoldier& soldier) {
    if (hasDriver()) {
        return;
    }
    // The soldier follows the mount's body in the physics step; his animated body sits on
    // the seat every frame.
    auto* body = soldier.gameObject()->AddComponent<FakeChild>();
    body->SetFakeParent(transform(), FakeChild::UpdateType::FIXED);
    body->SetLocalPosRot(kRiderOffset, Quaternion::identity());
    bodyFollower_ = body;
    if (auto* animator = soldier.GetComponentInChildren<Animator>(true)) {
        auto* seat = animator->gameObject()->AddComponent<FakeChild>();
        seat->SetFakeParent(ridePoint ? ridePoint.get() : transform(), FakeChild::UpdateType::UPDATE);
        seat->SetLocalPosRot(Vector3::zero(), Quaternion::identity());
        seatFollower_ = seat;
    }
    // Both links are in place before OnMountAttached, so the soldier can already use his mount
    // there.
    currentDriver = &soldier;
    soldier.currentMount = this;
    soldier.OnMountAttached();
}

void BasePlayerMount::DetachCurrentDriver() {
    if (!hasDriver()) {
        return;
    }
    for (Ref<FakeChild>* follower : {&bodyFollower_, &seatFollower_}) {
        if (*follower) {
            Object::Destroy(follower->get());
        }
        *follower = nullptr;
    }
    // Kept in a local because currentDriver is cleared before the soldier is told, when neither
    // side points at the other any more.
    PlayerSoldier* soldier = currentDriver.get();
    soldier->currentMount = nullptr;
    currentDriver = nullptr;
    soldier->OnMountDetached();
}

void BasePlayerMount::Update() {
    PlayerSoldier* driver = currentDriver.get();
    if (!doCombat || mountWeapons.empty() || driver == nullptr ||
        !(driver->aiFeatures.canAttack() || ignorePlayerCanAttack)) {
        return;
    }
    BaseUnitMono* target = driver->currentDetectedTarget();
    if (target == nullptr) {
        // Told once, not every frame.
        if (hasAlreadyDetectATarget) {
            hasAlreadyDetectATarget = false;
            NoTarget();
        }
        return;
    }
    if (!hasAlreadyDetectATarget) {
        hasAlreadyDetectATarget = true;
        NewTarget();
    }
    // Aims before the weapons fire, so a gunner turned by AimAt already faces the target when the
    // shot leaves.
    AimAt(target->transform()->position());
    for (const Ref<BaseWeapon>& weapon : mountWeapons) {
        if (weapon && weapon->canFire()) {
            // The effect and OnFired run even when Fire sends nothing, which happens when nobody
            // listens for projectiles or the weapon has no stats.
            weapon->DoFireEffect();
            OnFired();
            Fire(*weapon, *target);
        }
    }
}

void BasePlayerMount::Fire(BaseWeapon& weapon, BaseUnitMono& target) {
    if (SpawnProjectile.size() == 0 || !weapon.hasStats()) {
        return;
    }
    ProjectileSpawnArgsVo shot = MountShot(weapon, weapon.muzzle ? *weapon.muzzle : *weapon.transform());
    shot.target = Ref<Component>(&target);
    shot.targetAsVector = target.transform()->position();
    // The shot belongs to the driver's team, not the mount's, and to team 0 when he has no record.
    shot.firedTeam = currentDriver->unitVo() != nullptr ? currentDriver->unitVo()->team : 0;
    shot.useArc = weapon.weaponVo->useArc;
    SpawnProjectile.Raise(shot);
}

Vector3 BasePlayerMount::HeadingOf(const Vector3& velocity) const {
    const Vector3 flat{velocity.x, 0.0f, velocity.z};
    // Height is dropped first, so a mount that only falls, say at (0, -5, 0), counts as standing
    // and keeps its facing.
    return flat.magnitude() > kMovingAbove ? flat : transform()->forward();
}

void BasePlayerMount::TurnToward(const Vector3& direction, float degreesPerSecond) {
    const Vector3 flat{direction.x, 0.0f, direction.z};
    // A direction that is zero or purely vertical gives no heading to turn to.
    if (flat == Vector3::zero()) {
        return;
    }
    const Quaternion wanted = Quaternion::LookRotation(flat, Vector3::up());
    // The step scales with frame time: at 360 degrees a second, a frame of 0.02 s turns at most
    // 7.2 degrees.
    transform()->SetRotation(
        Quaternion::RotateTowards(transform()->rotation(), wanted, degreesPerSecond * Time::deltaTime()));
}

}  // namespace sv
