/*
 * Gives combat units their target search, boosts, shot data and push-back. Each unit keeps a set
 * of detected entities and a map of the order they arrived in, and holds each member in the
 * VicinityIndex shared by all units; these three must change together. FindClosestTarget walks
 * that index but accepts only units found in its own order map. Weapon boosts are logged with the
 * record they changed, so that they can be taken back after a weapon switch. Returning to the pool
 * ends a push and empties the vicinity.
 */
#include "game/entities/units/CombatUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/data/vo/WeaponVo.h"
#include "game/entities/weapons/BaseWeapon.h"
#include "game/entities/weapons/WeaponList.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/LayerMask.h"
#include "platform/engine/physics/Physics.h"
#include "platform/store/Random.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

float HelicopterBonus(const BaseUnitMono& target) {
    // An unbound target gets 0, like one that is no helicopter, so callers can add the result
    // without a test.
    const auto& vo = target.unitVo();
    return vo != nullptr && vo->unitType == UnitType::HELICOPTER ? CombatUnit::kHelicopterRangeBonus
                                                                 : 0.0f;
}

bool ControlledByPlayer(const BaseUnitMono& unit) {
    return unit.unitVo() != nullptr && unit.unitVo()->unitStatsVo.isControlledByPlayer;
}

bool CanEngageNonThreats(const BaseUnitMono& unit) {
    return unit.unitVo() != nullptr && unit.unitVo()->canEngageNonThreatUnits;
}

float* WeaponStat(WeaponVo& record, TroopBoostType field) {
    // The result points into the record, so writing through it changes the live statistic.
    // ApplyBoost passes on only the four types handled here, which is why the callers dereference
    // it unchecked.
    switch (field) {
        case TroopBoostType::FIRE_DELAY:
            return &record.fireDelay;
        case TroopBoostType::DAMAGE_CHANCE:
            return &record.damageChance;
        case TroopBoostType::DAMAGE_RANGE:
            return &record.damageRange;
        case TroopBoostType::SHOOT_RANGE:
            return &record.shootRange;
        default:
            return nullptr;
    }
}

}  // namespace

// --- vicinity ---

CombatUnit::~CombatUnit() { ClearVicinity(); }

void CombatUnit::AddUnitToVicinity(BaseEntityMono* unit) {
    if (unit == nullptr) {
        return;
    }
    const Ref<BaseEntityMono> ref(unit);
    // Add tells whether the entity was new. A second contact with the same entity must not take
    // another hold, since removal releases just one.
    if (detectedEntities_.Add(ref)) {
        // Numbers are never reused: a unit that leaves and returns goes to the end of the order
        // and loses ties to those that stayed.
        vicinityOrder_.emplace(ref.identity(), nextVicinityOrder_++);
        VicinityIndex::Get().Hold(ref);
    }
}

void CombatUnit::RemoveUnitFromVicinity(BaseEntityMono* unit) {
    if (unit == nullptr) {
        return;
    }
    const Ref<BaseEntityMono> ref(unit);
    if (detectedEntities_.Remove(ref)) {
        vicinityOrder_.erase(ref.identity());
        VicinityIndex::Get().Release(ref);
    }
}

void CombatUnit::ClearVicinity() {
    if (detectedEntities_.empty()) {
        return;
    }
    VicinityIndex& index = VicinityIndex::Get();
    // The holds are released while the set still lists its members. The order counter runs on, so
    // later arrivals still get fresh numbers.
    for (const Ref<BaseEntityMono>& member : detectedEntities_) {
        index.Release(member);
    }
    detectedEntities_.Clear();
    vicinityOrder_.clear();
}

BaseWeapon* CombatUnit::equippedWeapon() const {
    return weaponList ? weaponList->currentSelectedWeapon() : nullptr;
}

bool CombatUnit::canFire() const {
    const BaseWeapon* weapon = equippedWeapon();
    return weapon != nullptr && weapon->canFire();
}

Transform* CombatUnit::weaponMuzzle() const {
    const BaseWeapon* weapon = equippedWeapon();
    return weapon != nullptr ? weapon->muzzle.get() : nullptr;
}

bool CombatUnit::hasLiveTarget() const {
    const BaseUnitMono* target = currentDetectedTarget();
    return target != nullptr && !target->isDead();
}

// --- decisions ---

Vector3 CombatUnit::position() const {
    return transform()->position();
}

bool CombatUnit::IsStunned() const {
    return Time::time() < stunTimer_;
}

bool CombatUnit::isElevated() const {
    // Measured as world height, not as height above the ground below the unit.
    return position().y > kElevatedAbove;
}

bool CombatUnit::isInFireRange() const {
    const BaseUnitMono* target = currentDetectedTarget();
    const BaseWeapon* weapon = equippedWeapon();
    if (target == nullptr || weapon == nullptr || !weapon->hasStats()) {
        return false;
    }
    const float range =
        weapon->range() + (isElevated() ? kElevatedRangeBonus : 0.0f) + HelicopterBonus(*target);
    // Both sides are squared to spare the root. The test is strict, so a target exactly at the
    // range is outside it.
    return (position() - target->transform()->position()).sqrMagnitude() < range * range;
}

bool CombatUnit::isInDetectRange() const {
    const BaseUnitMono* target = currentDetectedTarget();
    if (target == nullptr || unitVo() == nullptr) {
        return false;
    }
    const UnitStatsVo& stats = unitVo()->unitStatsVo;
    // With a detectRange of 20 and a randomOffset of 2, a plain target counts as detected under
    // 18, and a helicopter under 18 plus its bonus.
    const float range = stats.detectRange - stats.randomOffset + HelicopterBonus(*target);
    return (position() - target->transform()->position()).sqrMagnitude() < range * range;
}

bool CombatUnit::ShouldFindNewTarget() {
    const float now = Time::time();
    // Between checks the answer is false, even if the target has just died; the caller learns of
    // it at the next check.
    if (now - _tempLastShouldFindTargetTime < _tempRandomCheckTime) {
        return false;
    }
    // Stored before the tests, so a false answer also starts a new interval.
    _tempLastShouldFindTargetTime = now;
    BaseUnitMono* target = currentDetectedTarget();
    // An elevated unit runs the full search and switches as soon as another enemy is the better
    // choice. If the search finds nobody, the ordinary tests below decide.
    if (isElevated()) {
        BaseUnitMono* closest = nullptr;
        if (FindClosestTarget(closest)) {
            return closest != target;
        }
    }
    if (target == nullptr || target->isDead()) {
        return true;
    }
    // A live target has a record, because isDead() is true without one. This unit's own record
    // must be bound as well.
    if (!unitVo()->canEngageNonThreatUnits && !target->unitVo()->isConsideredThreat()) {
        return true;
    }
    // A unit that cannot move cannot close the distance, so a target out of fire range is given up
    // even while it is still detected.
    if (!aiFeatures.canMove() && !isInFireRange()) {
        return true;
    }
    if (!isInDetectRange()) {
        return true;
    }
    return !aiFeatures.prioritizePlayer && ControlledByPlayer(*target);
}

bool CombatUnit::Skips(const BaseUnitMono& candidate, const CombatUnit* combat) const {
    // The order matters: isDead() also covers a missing record, so the candidate's team is read
    // only when it has one.
    if (&candidate == this || candidate.isDead() || candidate.unitVo()->team == unitVo()->team) {
        return true;
    }
    const bool engagesNonThreats = unitVo()->canEngageNonThreatUnits;
    // A non-threat is still a valid target if either side, this unit or the candidate, can engage
    // non-threats.
    if (!engagesNonThreats && !candidate.unitVo()->isConsideredThreat() &&
        !CanEngageNonThreats(candidate)) {
        return true;
    }
    if (!aiFeatures.prioritizePlayer && ControlledByPlayer(candidate) &&
        !CanEngageNonThreats(candidate)) {
        return true;
    }
    if (!engagesNonThreats) {
        // Applies to combat units only; for any other unit `combat` is null and the candidate
        // stays eligible.
        if (combat != nullptr && !combat->aiFeatures.canMoveForCombat()) {
            return true;
        }
    }
    return false;
}

bool CombatUnit::FindClosestTarget(BaseUnitMono*& closest) {
    // Reset first, so the caller gets null rather than an old target whenever the result is false.
    closest = nullptr;
    if (unitVo() == nullptr) {
        return false;
    }
    const Vector3 here = position();
    const float detectRange = unitVo()->unitStatsVo.detectRange;
    // The player within reach, when prioritised, goes before the closest; among equals the
    // earlier in the vicinity wins.
    constexpr std::uint64_t kNone = std::numeric_limits<std::uint64_t>::max();
    BaseUnitMono* player = nullptr;
    std::uint64_t playerOrder = kNone;
    float best = std::numeric_limits<float>::max();
    std::uint64_t bestOrder = kNone;
    // Beyond the plain detect range (and a margin for rounding) only a helicopter can be
    // within reach.
    const float plainReach = detectRange + VicinityIndex::kSlack;
    const float plainReachSqr = plainReach * plainReach;
    const std::int32_t team = unitVo()->team;
    // Uses the side stored in the index, which spares a look at the unit itself. This is why
    // BaseUnitMono::SetVo marks the index stale.
    auto passOverSeen = [team](const VicinityIndex::Seen& seen) { return seen.team == team; };
    auto passOver = [&](const BaseUnitMono& unit) {
        return NotAnEnemy(unit) ||
               ((unit.transform()->position() - here).sqrMagnitude() > plainReachSqr &&
                HelicopterBonus(unit) == 0.0f);
    };
    // Whether the unit is in this vicinity, and where, is looked up only for one that could be
    // chosen: the index holds the units of every vicinity.
    VicinityIndex::Get().ForEachNear(
        here, detectRange, detectRange + kHelicopterRangeBonus, passOverSeen, passOver,
        [&](BaseUnitMono& candidate, const CombatUnit* combat, const ObjectHandle* identity) {
            if (Skips(candidate, combat)) {
                return;
            }
            const float distance = Vector3::Distance(here, candidate.transform()->position());
            const float reach = detectRange + HelicopterBonus(candidate);
            const bool asPlayer =
                aiFeatures.prioritizePlayer && ControlledByPlayer(candidate) && distance < reach;
            // Only a strictly farther unit is dropped here; one at the same distance goes on, so
            // that the order can settle the tie.
            if (!asPlayer && (distance > reach || distance > best)) {
                return;
            }
            const auto member = vicinityOrder_.find(identity);
            if (member == vicinityOrder_.end()) {
                return;
            }
            const std::uint64_t order = member->second;
            if (asPlayer) {
                // Among several players in reach the earliest arrival wins, whatever the
                // distances.
                if (order < playerOrder) {
                    player = &candidate;
                    playerOrder = order;
                }
                return;
            }
            // The distance is at most `best` by now, so the order decides only between equals. Of
            // two units at 12 with orders 7 and 3, the one with 3 is chosen whichever is visited
            // first.
            if (distance < best || order < bestOrder) {
                closest = &candidate;
                best = distance;
                bestOrder = order;
            }
        });
    if (player != nullptr) {
        closest = player;
    }
    return closest != nullptr;
}

// --- boosts ---

void CombatUnit::ClearBoosts() {
    // Takes back what the `boosts` list holds. AddBoosts does not fill that list, so boosts
    // applied without being stored there are not undone by this call.
    if (!boosts.empty()) {
        RemoveBoosts(boosts);
        boosts.clear();
    }
}

void CombatUnit::AddBoosts(const std::vector<UnitBoost>& added) {
    for (const UnitBoost& boost : added) {
        ApplyBoost(boost, +1);
    }
}

void CombatUnit::RemoveBoosts(const std::vector<UnitBoost>& removed) {
    // The values must be those that were added, since weapon changes are found again by type and
    // exact amount.
    for (const UnitBoost& boost : removed) {
        ApplyBoost(boost, -1);
    }
}

void CombatUnit::ApplyBoost(const UnitBoost& boost, int sign) {
    // Whole-number boosts drop the fraction toward zero: 1.9 adds 1, 0.5 nothing.
    const int whole = sign * static_cast<int>(std::trunc(boost.boostValue));
    // The sign is +1 to apply a boost and -1 to take it back. Whole-number boosts cancel exactly:
    // 1.9 adds 1 and later removes 1.
    switch (boost.boostType) {
        case TroopBoostType::HEALTH: {
            if (unitVo() == nullptr) {
                return;
            }
            UnitStatsVo& stats = unitVo()->unitStatsVo;
            const std::int32_t previousMax = stats.maxHealth;
            // Every level is shifted, not just the current one, so the boost still counts when the
            // unit changes level.
            for (std::int32_t& level : stats.healthLevels) {
                level += whole;
            }
            RefitHealth(previousMax);
            return;
        }
        // The amount is negated both ways: a boost of 0.2 is logged as -0.2, and the undo looks
        // for -0.2 and subtracts it, which lengthens the delay again.
        case TroopBoostType::FIRE_DELAY:
            // A shorter delay is the boost.
            sign > 0 ? ChangeWeaponStat(boost.boostType, -boost.boostValue)
                     : UndoWeaponStat(boost.boostType, -boost.boostValue);
            return;
        case TroopBoostType::DAMAGE_CHANCE:
        case TroopBoostType::DAMAGE_RANGE:
        case TroopBoostType::SHOOT_RANGE:
            sign > 0 ? ChangeWeaponStat(boost.boostType, boost.boostValue)
                     : UndoWeaponStat(boost.boostType, boost.boostValue);
            return;
        case TroopBoostType::SPEED:
            AddSpeedBoost(whole);
            return;
        case TroopBoostType::DAMAGE:
            // Kept on the unit's record rather than the weapon's, so it does not depend on the
            // weapon in hand.
            if (unitVo() != nullptr) {
                unitVo()->boostedDamage += whole;
            }
            return;
        case TroopBoostType::NONE:
        case TroopBoostType::SPAWN_INTERVAL:
            return;
    }
}

void CombatUnit::ChangeWeaponStat(TroopBoostType field, float delta) {
    BaseWeapon* weapon = equippedWeapon();
    if (weapon == nullptr || !weapon->hasStats()) {
        return;
    }
    *WeaponStat(*weapon->weaponVo, field) += delta;
    // Logs the record that was changed, not the weapon slot, so the undo reaches the right
    // statistics after another weapon has been selected.
    weaponStatChanges_.push_back({weapon->weaponVo, field, delta});
}

void CombatUnit::UndoWeaponStat(TroopBoostType field, float delta) {
    // Exact float comparison works because both amounts come from the same boostValue. Two equal
    // boosts make two entries, and each undo uses up one.
    const auto made = std::find_if(
        weaponStatChanges_.begin(), weaponStatChanges_.end(),
        [&](const WeaponStatChange& c) { return c.field == field && c.delta == delta; });
    if (made != weaponStatChanges_.end()) {
        *WeaponStat(*made->record, field) -= delta;
        weaponStatChanges_.erase(made);
        return;
    }
    // Never added here: taken off the weapon in hand.
    BaseWeapon* weapon = equippedWeapon();
    if (weapon != nullptr && weapon->hasStats()) {
        *WeaponStat(*weapon->weaponVo, field) -= delta;
    }
}

void CombatUnit::RefitHealth(std::int32_t previousMaxHealth) {
    UnitStatsVo& stats = unitVo()->unitStatsVo;
    // Read before the update, because a new maximum must neither revive a dead unit nor kill a
    // living one. The caller has already checked that a record is bound.
    const bool wasDead = stats.isDead();
    const std::int32_t before = stats.currentHealth();
    stats.UpdateHealthLevel(previousMaxHealth);
    if (wasDead) {
        // A dead unit gets its old health back, so a health boost cannot raise it.
        stats.SetHealth(before);
    } else if (stats.isDead()) {
        // A living unit that loses a boost keeps at least 1 health.
        stats.SetHealth(1);
    }
}

// --- shots ---

ProjectileSpawnArgsVo CombatUnit::MakeShot(const BaseWeapon& weapon, BaseUnitMono* target,
                                           int damage, bool leaderBonus) const {
    // Needs a weapon with statistics and a bound unit record, as both are dereferenced at once;
    // BossSolider::FireRockets tests hasStats() before calling.
    const WeaponVo& stats = *weapon.weaponVo;
    const UnitVo& vo = *unitVo();
    ProjectileSpawnArgsVo shot;
    shot.bulletPoolKey = stats.bulletKey;
    shot.speed = stats.projectileSpeed;
    // Without a muzzle the shot starts at the weapon's own transform.
    const Transform* muzzle = weapon.muzzle ? weapon.muzzle.get() : weapon.transform();
    shot.muzzleStart = TransformVo(*muzzle, true);
    shot.target = Ref<Component>(target);
    // Neutral values for the caller to overwrite, as the boss's rockets do with the aim point and
    // the arc.
    shot.targetAsVector = Vector3::zero();
    shot.damageChance = stats.damageChance;
    if (leaderBonus && vo.isLeaderEffect) {
        // The bonus is a share of the weapon's own chance: 0.5 with a multiplier of 0.2 gives 0.6.
        // The sum is not capped here.
        shot.damageChance += stats.damageChance * hitChanceMultiplier;
    }
    shot.damage = damage;
    shot.range = stats.damageRange;
    shot.firedTeam = vo.team;
    shot.weaponType = stats.weaponType;
    shot.useArc = false;
    shot.randomizedMovement = false;
    return shot;
}

// --- push-back ---

void CombatUnit::PushUnitBack(Vector3 force, float duration) {
    if (disablePushBack()) {
        return;
    }
    constexpr float kTinyPush = 0.00001f;
    const Vector3 here = position();
    const float length = force.magnitude();
    // A push of almost no length has no usable direction, and dividing by zero would put invalid
    // numbers into the position.
    const Vector3 direction = length > kTinyPush ? force / length : Vector3::zero();
    RaycastHit hit;
    // The ray starts one unit up and runs past the landing point, so a border just beyond it
    // counts too. A hit at distance 4 cuts the push to 2.
    if (Physics::Raycast(here + Vector3::up(), direction, hit, length + kPushRayExtra,
                         LayerMask::GetMask({kBorderLayer}))) {
        // Stops short of the border, halfway there.
        force = direction * (Vector3::Distance(here, hit.point) * 0.5f);
    }
    stunTimer_ = Time::time() + duration + kStunAfterPush;
    if (force.sqrMagnitude() > 0.0f) {
        // Turned against the push, so the unit faces the side it was thrown from.
        transform()->SetRotation(Quaternion::LookRotation(-force.normalized(), Vector3::up()));
    }
    // Ends an earlier push first, so two sequences do not move the unit at once.
    _pushBackSeq.Kill(true);
    // The lambdas hold a Ref instead of `this`, so they can tell when the unit is gone.
    Ref<CombatUnit> self(this);
    _pushBackSeq = Tweens::MakeSequence();
    _pushBackSeq.Insert(
        0.0f,
        TransformTweens::Jump(transform(), here + force, 1.0f, 1, duration).SetEase(Ease::Linear));
    _pushBackSeq.InsertCallback(duration + kRecoverAfterPush, [self] {
        if (self) {
            self->OnPushBack(false);
        }
    });
    _pushBackSeq.SetTarget(transform(), [self] { return static_cast<bool>(self); });
    // Opens the pushed state that the callback above closes with false, kRecoverAfterPush after
    // the landing.
    OnPushBack(true);
    _pushBackSeq.Play();
}

// --- life cycle ---

void CombatUnit::OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) {
    // The base raises OnBaseEntityVoSet, so its listeners run before the record's weapon is
    // enabled.
    BaseUnitMono::OnUnitVoSet(vo);
    if (weaponList && unitVo() != nullptr) {
        weaponList->EnableWeapon(unitVo()->weaponType);
    }
    // Drawn anew at each binding, which keeps units bound together from all searching in the same
    // frame.
    _tempRandomCheckTime = Random::Range(kMinTargetCheckInterval, kMaxTargetCheckInterval);
}

void CombatUnit::OnUnitVoUpdated() {
    BaseUnitMono::OnUnitVoUpdated();
    if (weaponList && unitVo() != nullptr) {
        weaponList->EnableWeapon(unitVo()->weaponType);
    }
}

void CombatUnit::OnReturnFromPool() {
    BaseUnitMono::OnReturnFromPool();
    // Stops the tween, so it does not go on moving an object that is back in the pool.
    _pushBackSeq.Kill();
    if (weaponList) {
        weaponList->ReturnFromPool();
    }
    // Gives up the holds in the shared index, and the next life starts with nobody detected.
    ClearVicinity();
}

}  // namespace sv
