/*
 * Runs a soldier on foot tick by tick: it walks to the waypoint in aiFeatures.destination or
 * turns, aims and fires at the detected target, and a priority waypoint holds off the fight until
 * it is reached. UpdateTick drives both loops, which move the body through Move, the call that
 * hands UnitController one frame's step. LateUpdateTick then ends the hit flash and clears the
 * move-order flag for the next frame. A zero vector in destination stands for no waypoint. Death
 * disables the controller and Revive enables it again. The unit's level picks speed, meshes and
 * materials.
 */
#include "game/entities/units/SoldierCore.h"

#include <algorithm>

#include "game/data/config/FootSoldierMeshMap.h"
#include "game/entities/animation/UnitAnimation.h"
#include "game/entities/units/UnitController.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/ParticleSystem.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/rendering/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

// Folds an index into 0 to count - 1, negative ones too: with a count of 5, 7 gives 2, while -1
// gives -1 % 5 = -1, then +5 = 4. A count of zero would divide by zero, so callers check for an
// empty list first.
std::size_t Wrapped(std::int32_t index, std::size_t count) {
    const auto n = static_cast<std::int32_t>(count);
    return static_cast<std::size_t>(((index % n) + n) % n);
}

// Holds at the ends instead of wrapping: with three items, level 7 gets the last and level -1 the
// first. Null means the list is empty.
template <class T>
const T* Clamped(const std::vector<T>& items, std::int32_t index) {
    if (items.empty()) {
        return nullptr;
    }
    return &items[static_cast<std::size_t>(
        std::clamp(index, 0, static_cast<std::int32_t>(items.size()) - 1))];
}

Vector3 Flat(const Vector3& v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

// --- derived ---

float SoldierCore::speed() const {
    if (speedPerLevel.empty() || unitVo() == nullptr) {
        return 0.0f;
    }
    return speedPerLevel[Wrapped(unitVo()->unitStatsVo.unitLevel, speedPerLevel.size())];
}

bool SoldierCore::isArrivedToDestination() const {
    return Vector3::Distance(transform()->position(), aiFeatures.destination) < kArrivedWithin;
}

bool SoldierCore::canInteract() const {
    // velocity() is the last step, not a rate per second, so the limit is 0.05 units per step. A
    // soldier without a controller counts as standing.
    const bool standing = !unitController || unitController->velocity().magnitude() < kStandingStep;
    return standing && !isDead();
}

bool SoldierCore::isAimed() const {
    if (!aimAt) {
        return false;
    }
    const Vector3 forward = transform()->forward();
    const Vector3 toTarget = Flat(aimAt->position() - transform()->position());
    // With no horizontal gap to the target there is no angle to measure; counting that as aimed
    // keeps CombatLoop from waiting on a turn it can't make.
    if (forward.sqrMagnitude() < 1e-10f || toTarget.sqrMagnitude() < 1e-10f) {
        return true;
    }
    return Vector3::Angle(forward, toTarget) < kAimedWithinDegrees;
}

// --- binding ---

void SoldierCore::SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) {
    CombatUnit::SetVo(vo);
    // Runs after the base call because the level is read from unitVo().
    UpdateUnitWithLevel();
    if (unitController) {
        unitController->SetDetectCollisions(true);
    }
    if (applyAnimationOverriderForWeapon) {
        OverrideWeaponAnimation();
    }
}

void SoldierCore::OnUnitVoUpdated() {
    CombatUnit::OnUnitVoUpdated();
    UpdateUnitWithLevel();
    UpdateBuff();
    if (applyAnimationOverriderForWeapon) {
        OverrideWeaponAnimation();
    }
    UpdateInjuredVisuals();
}

void SoldierCore::UpdateUnitWithLevel() {
    SetUnitMeshes();
}

void SoldierCore::SetUnitMeshes() {
    if (unitMeshMapPerLevel.empty() || !footSoldierMeshMap || unitVo() == nullptr) {
        return;
    }
    const int meshLevel =
        unitMeshMapPerLevel[Wrapped(unitVo()->unitStatsVo.unitLevel, unitMeshMapPerLevel.size())];
    const auto* meshes = footSoldierMeshMap->GetMeshList(unitVo()->team, meshLevel);
    if (meshes == nullptr) {
        return;
    }
    for (const Ref<MeshFilter>& bone : boneMeshes) {
        if (!bone) {
            continue;
        }
        const std::string& boneName = bone->gameObject()->name();
        // The first mesh whose name occurs inside the bone's name wins: a bone called Head_01
        // takes a mesh called Head. A bone without a match keeps the mesh it has.
        const auto match = std::find_if(meshes->begin(), meshes->end(), [&](const auto& mesh) {
            return mesh && boneName.find(mesh->name()) != std::string::npos;
        });
        if (match != meshes->end()) {
            bone->SetSharedMesh((*match)->mesh);
        }
    }
}

void SoldierCore::OverrideWeaponAnimation() {
    const BaseWeapon* weapon = equippedWeapon();
    if (weapon == nullptr || !unitAnimation) {
        return;
    }
    const std::pair<const std::shared_ptr<AnimationClip>*, ClipType> overrides[] = {
        {&weapon->weaponFireClipOverride, ClipType::FIRE},
        {&weapon->weaponAimClipOverride, ClipType::AIM},
        {&weapon->weaponIdleClipOverride, ClipType::IDLE},
        {&weapon->weaponAimMoveClipOverride, ClipType::AIM_MOVE},
    };
    for (const auto& [clip, type] : overrides) {
        // An unset override leaves the clip already in that slot.
        if (*clip) {
            unitAnimation->ReplaceClip(type, *clip);
        }
    }
}

// --- moving ---

void SoldierCore::MoveTo(const Vector3& point, const Vector3& lookAtUponFinish, bool isPriority) {
    aiFeatures.destination = point;
    aiFeatures.lookAtUponFinish = lookAtUponFinish;
    // A priority waypoint given up high is not kept: the soldier may fight on the way.
    if (height() < kElevatedAbove) {
        _isLastWayPointProiority = isPriority;
    }
}

void SoldierCore::StopMoveTo(bool teleport) {
    _isLastWayPointProiority = false;
    if (teleport) {
        // Reads the destination, so it has to come before the reset to zero below.
        TransformTweens::Move(transform(), aiFeatures.destination, kStopTweenSeconds)
            .SetEase(Ease::Linear);
    }
    if (aiFeatures.lookAtUponFinish != Vector3::zero()) {
        TransformTweens::RotateQuaternion(
            transform(), Quaternion::LookRotation(aiFeatures.lookAtUponFinish, Vector3::up()),
            kStopTweenSeconds)
            .SetEase(Ease::Linear);
    }
    aiFeatures.destination = Vector3::zero();
    PlayIdleAnimation();
}

void SoldierCore::Move(const Vector3& direction) {
    if ((stunBlocksMove() && IsStunned()) || !unitController || !unitController->enabled() ||
        !aiFeatures.canMove()) {
        return;
    }
    const float dt = Time::deltaTime();
    // Adds a constant fall of 1 unit per second to the walk. With speed 4, dt 0.02 and direction
    // (1, 0, 0) the step is (0.08, -0.02, 0). The length of direction scales the speed, which is
    // why MovementLoop and CombatLoop normalize it.
    unitController->Move(direction * (speed() * dt) + Vector3::down() * dt);
    _hasGivenMoveOrder = true;
}

void SoldierCore::MovementLoop() {
    if (!aiFeatures.canMove() || aiFeatures.destination == Vector3::zero()) {
        return;
    }
    // Arrival clears the priority flag through StopMoveTo, so UpdateTick can go on to CombatLoop
    // in the same tick.
    if (isArrivedToDestination()) {
        PlayIdleAnimation();
        StopMoveTo(false);
        return;
    }
    if (unitAnimation) {
        unitAnimation->PlayMove();
    }
    Move(Flat(aiFeatures.destination - transform()->position()).normalized());
}

void SoldierCore::FaceMovement() {
    if (!lookAtMovementDir || !_hasGivenMoveOrder || !unitController) {
        return;
    }
    const float dt = Time::deltaTime();
    const Vector3 step = Flat(unitController->velocity());
    // A step longer than dt means more than 1 unit per second over the ground; slower drift
    // doesn't turn the soldier. At dt 0.02 a tick covers 0.02 * 5.5 = 11% of the turn left.
    if (step.magnitude() > dt) {
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(),
                                                   Quaternion::LookRotation(step, Vector3::up()),
                                                   dt * kFaceMovementRate));
    }
}

// --- ticks ---

void SoldierCore::UpdateTick() {
    if (IsStunned() || isDead()) {
        return;
    }
    // A priority waypoint is walked to even with a live target; an ordinary one waits while there
    // is a target. From kElevatedAbove up, no waypoint is walked to.
    if ((_isLastWayPointProiority || !hasLiveTarget()) && height() < kElevatedAbove) {
        MovementLoop();
    }
    if (aiFeatures.allowAutonomousCombat && !_isLastWayPointProiority) {
        CombatLoop();
    }
    // Comes after both loops since it reads the step and the move-order flag they set.
    FaceMovement();
    AnimatorParametersLoop();
}

void SoldierCore::LateUpdateTick() {
    if (isDead()) {
        return;
    }
    if (_hasSetHitEffects && Time::time() - _lastHitTime > kFlashSeconds) {
        _hasSetHitEffects = false;
        // A leader wears the hit material as a lasting look, so the end of a flash can't simply
        // restore the default.
        const bool leaderLook =
            unitVo()->isLeaderEffect && (leaderLookWhileStunned() || !IsStunned());
        SetHighlight(leaderLook ? HitMaterial() : DefaultMaterial(), false);
    }
    if (IsStunned()) {
        return;
    }
    // velocity() keeps the last step until another is asked for. With no order this frame, a
    // leftover longer than 0.1 is replaced by Move's fall alone. Move sets the flag, so it has to
    // be cleared afterwards.
    if (!_hasGivenMoveOrder && unitController &&
        unitController->velocity().magnitude() > kLeftoverStep) {
        Move(Vector3::zero());
    }
    _hasGivenMoveOrder = false;
}

void SoldierCore::AnimatorParametersLoop() {
    if (unitAnimation && unitController) {
        unitAnimation->ToggleMove(unitController->velocity().magnitude() > kStandingStep);
    }
}

// --- fighting ---

void SoldierCore::SetTarget(BaseUnitMono* target) {
    SetCurrentTarget(target);
    aimAt = target != nullptr ? target->transform() : nullptr;
}

void SoldierCore::CombatLoop() {
    // Picking a target takes the whole tick, found or not; turning and firing start on a later
    // one.
    if (ShouldFindNewTarget()) {
        BaseUnitMono* closest = nullptr;
        SetTarget(FindClosestTarget(closest) ? closest : nullptr);
        return;
    }
    if (!hasLiveTarget() || EngageLiveTarget()) {
        return;
    }
    const BaseUnitMono& target = *currentDetectedTarget();
    const Vector3 toTarget =
        Flat(target.transform()->position() - transform()->position()).normalized();
    if (isInFireRange()) {
        OnTargetInFireRange();
        if (unitAnimation) {
            unitAnimation->PlayAim();
        }
        if (!isAimed()) {
            // Restamped on every tick spent turning, so the fire delay in TryFireAt counts from
            // the last of them.
            lastAimRotationTime_ = Time::time();
            if (toTarget != Vector3::zero()) {
                transform()->SetRotation(Quaternion::RotateTowards(
                    transform()->rotation(), Quaternion::LookRotation(toTarget, Vector3::up()),
                    Time::deltaTime() * kTurnDegreesPerSecond));
            }
            return;
        }
        if (canFire()) {
            TryFireAt(target);
        }
        return;
    }
    // A soldier above kElevatedAbove holds its place instead of closing in, and fights what comes
    // into range.
    if (height() > kElevatedAbove || !aiFeatures.canMoveForCombat()) {
        return;
    }
    if (unitAnimation) {
        unitAnimation->PlayAimMove();
    }
    Move(toTarget);
}

void SoldierCore::TryFireAt(const BaseUnitMono& target) {
    BaseWeapon* weapon = equippedWeapon();
    // An AI target gets one fire delay after the turn; the player's soldier none.
    const bool waited = Time::time() - lastAimRotationTime_ > weapon->weaponVo->fireDelay;
    const UnitVo& vo = *target.unitVo();
    // With a fireDelay of 0.5 and the last turning tick at 10.0, a shot at 10.4 is held back and
    // one at 10.6 goes off, unless one of the two flags waives the wait.
    if (waited || vo.unitStatsVo.isControlledByPlayer || vo.canEngageNonThreatUnits) {
        PlayShootAnimation();
        weapon->DoFireEffect();
        FireProjectileToCurrentTarget();
    }
}

void SoldierCore::FireProjectileToCurrentTarget() {
    const BaseWeapon* weapon = equippedWeapon();
    if (!hasLiveTarget() || SpawnProjectile.size() == 0 || weapon == nullptr ||
        !weapon->hasStats()) {
        return;
    }
    SpawnProjectile.Raise(
        MakeShot(*weapon, currentDetectedTarget(), ShotDamage(*weapon->weaponVo), true));
}

int SoldierCore::ShotDamage(const WeaponVo& stats) const {
    // The boost is added to the weapon's damage: 10 with a boost of 3 deals 13.
    return stats.damage + unitVo()->boostedDamage;
}

// --- looks ---

std::shared_ptr<Material> SoldierCore::DefaultMaterial() const {
    const auto* material =
        Clamped(defaultMaterials, unitVo() != nullptr ? unitVo()->unitStatsVo.unitLevel : 0);
    return material != nullptr ? *material : nullptr;
}

std::shared_ptr<Material> SoldierCore::HitMaterial() const {
    const auto* material =
        Clamped(hitMaterials, unitVo() != nullptr ? unitVo()->unitStatsVo.unitLevel : 0);
    return material != nullptr ? *material : nullptr;
}

void SoldierCore::SetHighlight(const std::shared_ptr<Material>& material, bool activeOnly) const {
    for (const Ref<Renderer>& renderer : highlightedRenderers) {
        if (renderer && (!activeOnly || renderer->gameObject()->activeInHierarchy())) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void SoldierCore::SetBuffShown(bool shown) {
    if (buffEffect) {
        buffEffect->SetActive(shown);
    }
}

void SoldierCore::OnDamageTaken(int /*amount*/) {
    // A hit during a flash doesn't extend it: hits at 3.0 and 3.1 share one flash that ends soon
    // after 3.2, so steady fire still blinks.
    if (!useHighlightEffectOnDamage || _hasSetHitEffects) {
        return;
    }
    _lastHitTime = Time::time();
    _hasSetHitEffects = true;
    SetHighlight(HitMaterial(), true);
}

void SoldierCore::UpdateBuff() {
    if (isDead() || !buffEffect) {
        return;
    }
    const bool leader = unitVo()->isLeaderEffect;
    // The active state of buffEffect records which look is on, so materials are swapped only when
    // it disagrees with the leader flag.
    if (leader && !buffEffect->activeSelf()) {
        SetBuffShown(true);
        SetHighlight(HitMaterial(), true);
    } else if (!leader && buffEffect->activeSelf()) {
        SetBuffShown(false);
        SetHighlight(DefaultMaterial(), true);
    }
}

void SoldierCore::ClearLeaderLook() {
    if (!buffEffect) {
        return;
    }
    if (unitVo() != nullptr) {
        unitVo()->isLeaderEffect = false;
    }
    SetBuffShown(false);
    SetHighlight(DefaultMaterial(), true);
}

void SoldierCore::UpdateInjuredVisuals() {
    if (injuredIcon) {
        injuredIcon->gameObject()->SetActive(unitVo() != nullptr && unitVo()->markedAsInjured &&
                                             isDead());
    }
}

// --- life and death ---

void SoldierCore::OnUnitDied() {
    // LateUpdateTick returns early for the dead, so a running flash has to be ended here or the
    // body would keep the hit material.
    _hasSetHitEffects = false;
    SetHighlight(DefaultMaterial(), false);
    CombatUnit::OnUnitDied();
    SetBuffShown(false);
    PlayDieAnimation();
    if (unitController) {
        unitController->SetEnabled(false);
        unitController->SetDetectCollisions(false);
    }
    // Revive neither lifts a body nor stops its sink, so the player's soldier and the wounded are
    // left lying.
    if (!unitVo()->unitStatsVo.isControlledByPlayer && !unitVo()->markedAsInjured) {
        Sink();
    }
    UpdateInjuredVisuals();
}

void SoldierCore::Sink() {
    SinkIntoGround(transform());
}

void SoldierCore::SinkIntoGround(Transform* transform) {
    Vector3 ground = transform->position();
    float delay = kSinkDelay;
    // On the ground the sink runs from second 2 to second 7. From up high the drop takes 2 s, the
    // body lies for 1 s, then sinks from second 3 to 8. By then ground holds the landing point, so
    // the sink ends 4 below height 0.
    if (ground.y >= kElevatedAbove) {
        ground.y = 0.0f;
        TransformTweens::Move(transform, ground, kDropSeconds).SetEase(Ease::InCubic);
        delay = kSinkDelayAfterDrop;
    }
    TransformTweens::Move(transform, ground + Vector3::down() * kSinkDepth, kSinkSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay);
}

void SoldierCore::PlayDieAnimation() {
    if (unitAnimation) {
        unitAnimation->PlayDead();
    }
}

void SoldierCore::Revive() {
    ClearLeaderLook();
    UnitStatsVo& stats = unitVo()->unitStatsVo;
    // Healing comes before UpdateInjuredVisuals, which hides the icon once isDead() is false; the
    // injured mark itself is not cleared in this method.
    Heal(stats.maxHealth);
    SetTarget(nullptr);
    aiFeatures = AIFeaturesVo{};
    if (unitController) {
        unitController->SetEnabled(true);
        unitController->SetDetectCollisions(true);
    }
    PlayIdleAnimation();
    UpdateInjuredVisuals();
}

// Leaves the controller's enabled state alone: OnReturnFromPool switches it off and
// OnCachedTransformApplied switches it on again.
void SoldierCore::ResetSelf() {
    ClearLeaderLook();
    if (unitVo() != nullptr && resetClearsBoostedDamage()) {
        unitVo()->boostedDamage = 0;
    }
    SetTarget(nullptr);
    if (unitController) {
        unitController->SetDetectCollisions(true);
    }
    aiFeatures = AIFeaturesVo{};
    PlayIdleAnimation();
}

void SoldierCore::OnGetFromPool() {
    CombatUnit::OnGetFromPool();
    ResetSelf();
}

void SoldierCore::OnReturnFromPool() {
    CombatUnit::OnReturnFromPool();
    // The sink, the stop turn and any other tween end with their soldier.
    Tweens::Kill(transform());
    if (unitVo() != nullptr) {
        unitVo()->markedAsInjured = false;
    }
    if (unitController) {
        unitController->SetEnabled(false);
    }
}

void SoldierCore::OnCachedTransformApplied() {
    if (unitController) {
        unitController->SetEnabled(true);
    }
}

void SoldierCore::OnPushBack(bool pushBackStatus) {
    // A push-back reported on a corpse must not replace the death animation with idle.
    if (isDead() || !unitAnimation) {
        return;
    }
    pushBackStatus ? unitAnimation->PlayPushBack() : unitAnimation->PlayIdle();
}

void SoldierCore::PlayShootAnimation() {
    if (unitAnimation) {
        unitAnimation->PlayFire(true);
    }
}

void SoldierCore::PlayInjuredAnimation() {
    if (unitAnimation) {
        unitAnimation->PlayInjured();
    }
}

void SoldierCore::PlayIdleAnimation() {
    if (unitAnimation) {
        unitAnimation->PlayIdle();
    }
}

void SoldierCore::AutoFindRenderers() {
    highlightedRenderers = FindHighlightRenderers(*transform());
}

std::vector<Ref<Renderer>> SoldierCore::FindHighlightRenderers(const Transform& root) {
    std::vector<Ref<Renderer>> found;
    if (root.childCount() == 0) {
        return found;
    }
    for (Renderer* renderer : root.GetChild(0)->GetComponentsInChildren<Renderer>(true)) {
        if (renderer->GetComponent<ParticleSystem>() == nullptr) {
            found.emplace_back(renderer);
        }
    }
    return found;
}

void SoldierCore::AutoFindBoneMesh() {
    // Cleared before the child check, so a soldier without a model ends up with an empty list
    // rather than the old one.
    boneMeshes.clear();
    if (transform()->childCount() == 0) {
        return;
    }
    for (MeshFilter* filter : transform()->GetChild(0)->GetComponentsInChildren<MeshFilter>(true)) {
        boneMeshes.emplace_back(filter);
    }
}

}  // namespace sv
