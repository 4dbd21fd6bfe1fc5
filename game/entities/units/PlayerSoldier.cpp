/*
 * Runs the player's soldier on top of FootSolider: a tick turns him, feeds the animator, picks the
 * closest enemy and fires if it is in range. The ticks are linked through the detected target and
 * lookAtMovementDir: AnimatorParametersLoop works with the target chosen a tick earlier and
 * decides whether the next tick may face the movement. TakeDamage sends harm to the mount or the
 * soldier and leaves the death report to a routine that Revive can stop. Attaching a mount
 * switches off parts that detaching switches on again, and boost totals are passed on to the
 * LeaderEffect child.
 */
#include "game/entities/units/PlayerSoldier.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/data/models/PlayerPrefHelper.h"
#include "game/entities/animation/PlayerRigAnimation.h"
#include "game/entities/units/LeaderEffect.h"
#include "game/entities/units/UnitController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/rendering/MeshRenderer.h"

namespace sv {

namespace {

// Drops the height, so that directions built from it turn the soldier about the vertical only.
Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

// Copies the settings but not the running state: members missing from this list, such as the boost
// totals and the smoothed movement, start from their own initialisers in a clone.
PlayerSoldier::PlayerSoldier(const PlayerSoldier& other)
    : FootSolider(other),
      animator(other.animator),
      ikControl(other.ikControl),
      visualRoots(other.visualRoots),
      resurrectParticle(other.resurrectParticle),
      rankUpgradeParticle(other.rankUpgradeParticle),
      playerCurrencyVisuals(other.playerCurrencyVisuals),
      forceDisableInteraction(other.forceDisableInteraction),
      playerBoostRadius(other.playerBoostRadius),
      playerBonusHitChancePercentageMultiplier(other.playerBonusHitChancePercentageMultiplier),
      playerPrefs(other.playerPrefs) {}

bool PlayerSoldier::canInteract() const {
    return FootSolider::canInteract() && !forceDisableInteraction;
}

// --- aura and boosts ---

void PlayerSoldier::SetCurrentBoosts(const ActiveStatBoosts& totals) {
    // Kept as well as applied, because a later level change rebuilds the aura from these totals.
    activeStatBoosts_ = totals;
    SetLeaderEffect();
}

void PlayerSoldier::SetLeaderEffect() {
    // The true asks for inactive children too; the pool hooks switch the aura's object off, and it
    // must still be found then.
    auto* aura = GetComponentInChildren<LeaderEffect>(true);
    if (aura == nullptr) {
        return;
    }
    // Without stored totals the aura boosts nothing.
    const ActiveStatBoosts totals = activeStatBoosts_.value_or(ActiveStatBoosts{});
    aura->SetRadius(CurrentBoostRadius());
    aura->SetBoosts({UnitBoost::BasicUnitBoost(TroopBoostType::HEALTH, totals.TroopHealthAura),
                     UnitBoost::BasicUnitBoost(TroopBoostType::DAMAGE, totals.TroopDamageAura),
                     UnitBoost::BasicUnitBoost(TroopBoostType::SPEED, totals.TroopSpeedAura)});
}

// Adds the equipment's range to the soldier's own radius for his level. With radii 2, 3 and 4,
// level 7 is held to the last entry, so an equipment bonus of 1.5 gives 5.5. Without totals, radii
// or a vo the missing part counts as 0.
float PlayerSoldier::CurrentBoostRadius() const {
    const double equipment =
        activeStatBoosts_ ? activeStatBoosts_->GetBoostType(StatBoostType::AuraRange) : 0.0;
    float own = 0.0f;
    if (!playerBoostRadius.empty() && unitVo() != nullptr) {
        const auto last = static_cast<std::int32_t>(playerBoostRadius.size()) - 1;
        own = playerBoostRadius[static_cast<std::size_t>(
            std::clamp(unitVo()->unitStatsVo.unitLevel, 0, last))];
    }
    return static_cast<float>(equipment) + own;
}

void PlayerSoldier::PlayRankUpgradeParticle() {
    if (rankUpgradeParticle) {
        rankUpgradeParticle->Play();
    }
}

// --- binding ---

void PlayerSoldier::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    FootSolider::OnUnitVoSet(vo);
    if (auto* aura = GetComponentInChildren<LeaderEffect>(true)) {
        aura->SetRadius(CurrentBoostRadius());
        aura->SetMultiplier(playerBonusHitChancePercentageMultiplier);
    }
    // A soldier bound while already dead has no fatal hit to start his death animation, so on an
    // active boss level it is triggered here.
    if (playerPrefs != nullptr && PlayerPrefHelper::IsBossLevelActive(*playerPrefs) && isDead() &&
        animator) {
        animator->SetTrigger(kDie);
    }
}

void PlayerSoldier::OnUnitVoUpdated() {
    FootSolider::OnUnitVoUpdated();
    // Refilled to the level's maximum, from 0 too: the player's level-ups heal him.
    UnitStatsVo& stats = unitVo()->unitStatsVo;
    // The level is applied first, so that the refill on the next line reads the maximum belonging
    // to that level.
    stats.ApplyHealthLevel(stats.unitLevel);
    stats.SetHealth(stats.maxHealth);
    // The aura radius depends on the level as well, so it is worked out again here.
    SetLeaderEffect();
    if (auto* aura = GetComponentInChildren<LeaderEffect>(true)) {
        aura->SetMultiplier(playerBonusHitChancePercentageMultiplier);
    }
}

void PlayerSoldier::UpdateUnitWithLevel() {
    if (!visualRoots.empty() && unitVo() != nullptr) {
        const auto count = static_cast<std::int32_t>(visualRoots.size());
        // Wraps the level round the list. In C++ the remainder of a negative number is negative,
        // so count is added before the second remainder: with three roots, level 4 shows root 1
        // and level -1 shows root 2.
        const std::int32_t shown = ((unitVo()->unitStatsVo.unitLevel % count) + count) % count;
        for (std::int32_t i = 0; i < count; ++i) {
            if (visualRoots[static_cast<std::size_t>(i)]) {
                visualRoots[static_cast<std::size_t>(i)]->SetActive(i == shown);
            }
        }
    }
    SetHighlight(DefaultMaterial(), false);
}

// --- the frame ---

void PlayerSoldier::UpdateTick() {
    // A stunned soldier keeps his target and animator values from the last full tick, since
    // nothing below runs.
    if (IsStunned() || isDead()) {
        return;
    }
    const float dt = Time::deltaTime();
    // The flag is true only while no target is held, so this turn does not compete with the one
    // towards an enemy.
    if (lookAtMovementDir && unitController) {
        const Vector3 step = Flat(unitController->velocity());
        // At a near standstill the direction means little, and a zero vector gives no rotation at
        // all, so he keeps his facing.
        if (step.magnitude() > kFaceMovementAbove) {
            // Covers a share of the remaining turn on each tick, so the rotation slows as it nears
            // the movement direction.
            transform()->SetRotation(Quaternion::Lerp(transform()->rotation(),
                                                      Quaternion::LookRotation(step, Vector3::up()),
                                                      dt * kFaceMovementRate));
        }
    }
    // Comes before the search below, so it aims at the target found on the previous tick; a new
    // target is faced one tick later.
    AnimatorParametersLoop();
    if (!aiFeatures.canAim()) {
        // Reading the flag first makes this happen once, when aiming ends; otherwise the idle
        // trigger would be set again on each tick. A rider gets no idle trigger, which would pull
        // him out of his riding pose.
        if (animator && animator->GetBool(kIsAiming)) {
            animator->SetBool(kIsAiming, false);
            if (!isRiding()) {
                animator->SetTrigger(kIdle);
            }
        }
        // Dropping the target also hands the turning back to the movement direction on the next
        // tick.
        SetTarget(nullptr);
        return;
    }
    BaseUnitMono* closest = nullptr;
    // Searched afresh on each aiming tick, so he switches as soon as another enemy is closer and
    // lets go when none is left.
    SetTarget(FindClosestTarget(closest) ? closest : nullptr);
    if (currentDetectedTarget() == nullptr) {
        return;
    }
    const bool inRange = isInFireRange();
    if (animator) {
        animator->SetBool(kIsAiming, inRange);
    }
    // A rider still tracks and aims at his target but does not shoot from here.
    if (inRange && canFire() && !isRiding()) {
        SetTrigger(kShoot);
        equippedWeapon()->DoFireEffect();
        FireProjectileToCurrentTarget();
    }
}

void PlayerSoldier::AnimatorParametersLoop() {
    const float now = Time::time();
    if (BaseUnitMono* target = currentDetectedTarget()) {
        SetIk(true);
        lookAtMovementDir = false;
        const Vector3 toTarget =
            Flat(target->transform()->position() - transform()->position()).normalized();
        lastAimRotationTime_ = now;
        // The flattened direction is zero when the target is straight above or below; he then
        // keeps his present facing.
        if (toTarget != Vector3::zero()) {
            const Quaternion look = Quaternion::LookRotation(toTarget, Vector3::up());
            // Set at once, without the easing used for movement. It is done before the spine is
            // worked out, so a parent frame that moves with the body is read in its new pose.
            transform()->SetRotation(look);
            if (ikControl && ikControl->spine) {
                const Transform* frame = ikControl->spine->parent();
                // The spine needs the look rotation in its parent's space, hence the inverse of
                // the parent's rotation: with the parent at a yaw of 30 degrees and the target at
                // 90, the result is 60.
                ikControl->spineRotation =
                    frame != nullptr ? Quaternion::Inverse(frame->rotation()) * look : look;
            }
        }
    } else {
        lastAimRotationTime_ = now;
        lookAtMovementDir = true;
    }
    if (!unitController) {
        return;
    }
    // Turns the world velocity into sideways and forward parts as the soldier sees them, and drops
    // the speed. Running straight ahead gives (0, 0, 1) whichever way he faces.
    const Vector3 local =
        transform()->InverseTransformDirection(unitController->velocity()).normalized();
    // Smoothed so the animation blend does not jump when he changes direction. The share is held
    // to 1, so a long frame lands on the new value and not beyond it.
    _currentLocalMovement = Vector3::Lerp(_currentLocalMovement, local,
                                          Mathf::Clamp01(Time::deltaTime() * kLocalMovementRate));
    if (animator) {
        animator->SetFloat(kVelocityX, _currentLocalMovement.x);
        // The animator's second axis is the forward one, so it is fed z; the vertical part of the
        // movement is not used.
        animator->SetFloat(kVelocityY, _currentLocalMovement.z);
    }
}

// --- targets ---

bool PlayerSoldier::FindClosestTarget(BaseUnitMono*& closest) {
    // Cleared first, so the caller gets null on every path that returns false.
    closest = nullptr;
    if (unitVo() == nullptr) {
        return false;
    }
    const bool engagesAll = unitVo()->canEngageNonThreatUnits;
    const float detectRange = unitVo()->unitStatsVo.detectRange;
    const Vector3 here = transform()->position();
    float best = std::numeric_limits<float>::max();
    // Among equals the earlier in the vicinity wins.
    std::uint64_t bestOrder = std::numeric_limits<std::uint64_t>::max();
    const std::int32_t team = unitVo()->team;
    // Rejects his own side by the team noted in the index entry, without touching the unit. The
    // callback further down tests the team again on the unit's own vo.
    auto passOverSeen = [team](const VicinityIndex::Seen& seen) { return seen.team == team; };
    auto passOver = [&](const BaseUnitMono& unit) { return NotAnEnemy(unit); };
    ForEachInVicinityNear(detectRange, detectRange, passOverSeen, passOver, [&](BaseUnitMono& candidate,
                                                     const CombatUnit* /*combat*/,
                                                     std::uint64_t order) {
        // Units that cannot be targeted are left out unless canEngageNonThreatUnits is set; the
        // dead and his own team are left out either way.
        if (&candidate == this || candidate.isDead() ||
            candidate.unitVo()->team == unitVo()->team ||
            (!candidate.unitVo()->canBeTargeted && !engagesAll)) {
            return;
        }
        const float distance = Vector3::Distance(here, candidate.transform()->position());
        // The range is inclusive. Comparing the order on equal distances makes the result
        // independent of the visiting sequence: of two enemies at 4.0 with orders 7 and 2, the
        // second wins even if it is visited last.
        if (distance <= detectRange && (distance < best || (distance == best && order < bestOrder))) {
            closest = &candidate;
            best = distance;
            bestOrder = order;
        }
    });
    return closest != nullptr;
}

// A living target is kept only while it is still the closest, so this costs a full search whenever
// one is held.
bool PlayerSoldier::ShouldFindNewTarget() {
    BaseUnitMono* target = currentDetectedTarget();
    if (target == nullptr || target->isDead()) {
        return true;
    }
    BaseUnitMono* closest = nullptr;
    return !FindClosestTarget(closest) || closest != target;
}

// --- damage and death ---

void PlayerSoldier::TakeDamage(int amount) {
    // Aboard a plane a hit has no effect on either the plane or the soldier, and no event is
    // raised.
    if (currentMount && currentMount->mountType == MountType::PLANE) {
        return;
    }
    // Any other mount takes the hit in his place: while it is still set below, his own health is
    // left alone.
    if (currentMount) {
        currentMount->TakeDamage(amount);
    }
    // Between the fatal hit and its report further hits are dropped, so one death does not start
    // two reports.
    if (isDead() || isDeathReportPending()) {
        return;
    }
    if (!currentMount) {
        // Honours isGod like every unit: the parachute's drop keeps him whole.
        unitVo()->unitStatsVo.ApplyDamage(amount);
    }
    // Raised for a hit taken by the mount too, so a listener cannot conclude that his own health
    // has changed.
    OnHealthChange.Raise(*this);
    OnDamageTaken(amount);
    OnTakeDamage.Raise(*this);
    if (isDead()) {
        // The handle is kept so that Revive can stop the report before it is made.
        _delayedOnDeadCallRoutine = StartRoutine(ReportDeathWhenRunning());
    }
}

Routine PlayerSoldier::ReportDeathWhenRunning() {
    co_await NextFrame();
    // A time scale of 0 means the game is paused; the report is held back until time runs again.
    co_await WaitUntil([] { return Time::timeScale() != 0.0f; });
    // A revive meanwhile voids the report.
    if (isDead()) {
        // His own death handling runs before the OnDead listeners, so they see its results.
        OnUnitDied();
        OnDead.Raise(*this);
    }
}

void PlayerSoldier::Revive() {
    // Stopped before he is healed, so a report still waiting cannot run for a soldier who is back
    // on his feet.
    StopRoutine(_delayedOnDeadCallRoutine);
    if (animator) {
        animator->transform()->SetLocalPosition(Vector3::zero());
        animator->transform()->SetLocalRotation(Quaternion::identity());
    }
    Heal(unitVo()->unitStatsVo.maxHealth);
    if (unitController) {
        // The position is set directly instead of through Move, so the controller is off during
        // the jump to the world origin and on again afterwards.
        unitController->SetEnabled(false);
        unitController->transform()->SetPosition(Vector3::zero());
        unitController->transform()->SetRotation(Quaternion::identity());
        unitController->SetEnabled(true);
        unitController->SetDetectCollisions(true);
    }
    if (resurrectParticle) {
        resurrectParticle->Play();
    }
    // Switched off until AnimatorParametersLoop next finds a target and turns it on.
    SetIk(false);
    SetTrigger(kIdle);
}

void PlayerSoldier::PlayDieAnimation() {
    SetIk(false);
    SetTrigger(kDie);
}

void PlayerSoldier::OnPushBack(bool pushBackStatus) {
    // A dead soldier keeps his death pose; either trigger below would replace it.
    if (isDead()) {
        return;
    }
    if (pushBackStatus) {
        SetTrigger(kFallBack);
        return;
    }
    // Getting up also puts him back at height 0, which this class treats as the ground.
    SetTrigger(kIdle);
    SetHeight(0.0f);
}

// --- mounts ---

void PlayerSoldier::OnMountAttached() {
    // With the arm and spine control left on, the aim would bend the mounting animation.
    SetIk(false);
    if (animator) {
        // Lets the mounting animation move the rig. OnMountDetached turns this off and takes the
        // rig back to the body's origin.
        animator->applyRootMotion = true;
    }
    SetTrigger(kHorseMount);
    if (unitController) {
        // Sent while the controller is still on; on detaching it follows the switching on, so both
        // times an enabled controller gets the zero move.
        unitController->Move(Vector3::zero());
        unitController->SetEnabled(false);
        unitController->SetIsKinematic(true);
    }
    SetDiscShown(false);
    if (weaponList) {
        weaponList->HideCurrentWeapon();
    }
    // Measured from the stored default, not from the current radius, so repeated mounting does not
    // add up.
    SetColliderRadius(_defaultPlayerCapsuleColliderRadius + kRideColliderWidening);
    if (currentMount && currentMount->mountType == MountType::PLANE) {
        // Remembered here because OnMountDetached goes by this flag and not by currentMount.
        _lastAttachMountIsPlane = true;
        for (std::size_t i = 0;
             i < playerCurrencyVisuals.size() && i < _orjCurrencyRendererStatus.size(); ++i) {
            if (playerCurrencyVisuals[i]) {
                // Saves whether each visual was shown before hiding it, so one that was already
                // hidden stays hidden after the flight. A second plane attach without a detach
                // between them would save the hidden state instead.
                _orjCurrencyRendererStatus[i] = playerCurrencyVisuals[i]->enabled();
                playerCurrencyVisuals[i]->SetEnabled(false);
            }
        }
    }
}

void PlayerSoldier::OnMountDetached() {
    SetHeight(0.0f);
    if (animator) {
        animator->applyRootMotion = false;
        animator->SetTrigger(kIdle);
        animator->SetTrigger(kIdle);
        // Undoes whatever root motion shifted during the ride, so the rig stands on the body
        // again.
        animator->transform()->SetLocalPosition(Vector3::zero());
        animator->transform()->SetLocalRotation(Quaternion::identity());
    }
    if (transform()->position().y < 0.0f) {
        SetHeight(0.1f);
    }
    if (unitController) {
        unitController->SetEnabled(true);
        unitController->Move(Vector3::zero());
        unitController->SetIsKinematic(false);
    }
    SetDiscShown(true);
    if (weaponList) {
        weaponList->ShowCurrentWeapon();
    }
    SetColliderRadius(_defaultPlayerCapsuleColliderRadius);
    if (_lastAttachMountIsPlane) {
        for (std::size_t i = 0;
             i < playerCurrencyVisuals.size() && i < _orjCurrencyRendererStatus.size(); ++i) {
            if (playerCurrencyVisuals[i]) {
                // Restores the saved state instead of simply showing everything. The loop stops at
                // the shorter list, as it did when saving.
                playerCurrencyVisuals[i]->SetEnabled(_orjCurrencyRendererStatus[i]);
            }
        }
        _lastAttachMountIsPlane = false;
    }
}

// --- pool and engine hooks ---

void PlayerSoldier::OnGetFromPool() {
    FootSolider::OnGetFromPool();
    // He comes out of the pool with the aura off; it stays so until other code switches its object
    // on.
    SetAuraActive(false);
}

void PlayerSoldier::OnReturnFromPool() {
    // The death report and the focus step end with their soldier.
    StopAllRoutines();
    FootSolider::OnReturnFromPool();
    SetAuraActive(false);
}

void PlayerSoldier::Start() {
    if (auto* capsule = GetComponent<CapsuleCollider>()) {
        // Has to be read before the first mount widens the capsule, as both mount hooks compute
        // from it.
        _defaultPlayerCapsuleColliderRadius = capsule->radius();
    }
}

void PlayerSoldier::OnApplicationFocus(bool focused) {
    // An inactive object is left out, since its routines would not run.
    if (focused && gameObject()->activeInHierarchy()) {
        StartRoutine(SettleAfterFocus());
    }
}

Routine PlayerSoldier::SettleAfterFocus() {
    // Real time is used, so the wait also ends while the game is paused.
    co_await WaitForSecondsRealtime(kFocusSettleSeconds);
    if (unitController) {
        unitController->Move(Vector3::zero());
    }
}

// --- small helpers ---

void PlayerSoldier::SetIk(bool on) {
    // Both flags change together, so the spine is not left turning after the limbs are released.
    if (ikControl) {
        ikControl->ikActive = on;
        ikControl->allowSpineRot = on;
    }
}

void PlayerSoldier::SetTrigger(const char* name) {
    if (animator) {
        animator->SetTrigger(name);
    }
}

void PlayerSoldier::SetAuraActive(bool active) {
    if (auto* aura = GetComponentInChildren<LeaderEffect>(true)) {
        aura->gameObject()->SetActive(active);
    }
}

void PlayerSoldier::SetDiscShown(bool shown) {
    if (Transform* disc = transform()->Find(kDisc)) {
        disc->gameObject()->SetActive(shown);
    }
}

void PlayerSoldier::SetColliderRadius(float radius) {
    if (auto* capsule = GetComponent<CapsuleCollider>()) {
        capsule->SetRadius(radius);
    }
}

// Changes only the world height and keeps x and z, so he stays on his spot.
void PlayerSoldier::SetHeight(float y) {
    Vector3 position = transform()->position();
    position.y = y;
    transform()->SetPosition(position);
}

}  // namespace sv
