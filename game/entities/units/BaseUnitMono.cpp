/*
 * Binds a unit to its record and routes damage, healing and refills through the health kept there.
 * SetVo must come before the other calls have any effect, since a unit without a record counts as
 * dead. Changes of side, place or life mark the shared VicinityIndex stale, so that its next use
 * does not rest on old data.
 */
#include "game/entities/units/BaseUnitMono.h"

#include <algorithm>

#include "game/entities/units/VicinityIndex.h"
#include "platform/store/EnumTable.h"

namespace sv {
namespace {

constexpr const char* kUnitVoMismatch = "Unit Vo Does Not Reference To ";
constexpr const char* kRemoteHealthKey = "PlayerPrefab_health";
constexpr std::int32_t kRemoteHealth = 1000;

// Maximum health to the level's entry, then current = min(max, max(0, current + max)):
// a living record ends full. Keeping the damage, current moves with the maximum instead.
void FitHealthToLevel(UnitStatsVo& stats, std::int32_t level, bool keepDamage = false) {
    if (stats.healthLevels.empty()) {
        return;
    }
    const auto last = static_cast<std::int32_t>(stats.healthLevels.size()) - 1;
    const std::int32_t previousMax = stats.maxHealth;
    // The level is clamped to the table: level 7 with three entries takes the last one.
    stats.maxHealth = stats.healthLevels[static_cast<std::size_t>(std::clamp(level, 0, last))];
    // The sum is 64-bit, so adding the maximum cannot overflow before the clamp. For 60 of 100
    // with a new maximum of 1000, keepDamage gives 60 + 900 = 960; otherwise 1060 is cut to 1000.
    const std::int64_t sum = static_cast<std::int64_t>(stats.currentHealth()) +
                             (keepDamage ? stats.maxHealth - previousMax : stats.maxHealth);
    stats.SetHealth(static_cast<std::int32_t>(
        std::min<std::int64_t>(stats.maxHealth, std::max<std::int64_t>(0, sum))));
}

}  // namespace

void BaseUnitMono::SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) {
    unitVo_ = std::dynamic_pointer_cast<UnitVo>(vo);
    VicinityIndex::Get().MarkStale();  // the index keeps each unit's side
    if (unitVo_ != nullptr && !unitVo_->unitStatsVo.isDead()) {
        FitHealthToLevel(unitVo_->unitStatsVo, unitVo_->unitStatsVo.unitLevel);
    }
    OnUnitVoSet(vo);
}

void BaseUnitMono::TakeDamage(int amount) {
    // Also true without a record, so the lines below can dereference it.
    if (isDead()) {
        return;
    }
    unitVo_->unitStatsVo.ApplyDamage(amount);
    OnHealthChange.Raise(*this);
    OnDamageTaken(amount);
    OnTakeDamage.Raise(*this);
    // A listener may have pooled or rebound the unit; death is judged on what is bound now.
    if (isDead()) {
        OnUnitDied();
        OnDead.Raise(*this);
    }
}

void BaseUnitMono::Heal(int amount) {
    if (unitVo_ == nullptr) {
        return;
    }
    unitVo_->unitStatsVo.Heal(amount);
    OnHealthChange.Raise(*this);
}

void BaseUnitMono::TrySetRemoteHealth(bool keepDamage) {
    // Passes only for the pool key that prints as "PlayerPrefab".
    if (unitVo_ == nullptr ||
        Enum<sv::PoolKey>::ToString(unitVo_->poolKey) + "_health" != kRemoteHealthKey) {
        return;
    }
    unitVo_->unitStatsVo.healthLevels = {kRemoteHealth};
    FitHealthToLevel(unitVo_->unitStatsVo, 0, keepDamage);
}

void BaseUnitMono::CacheTransformToVo() {
    if (RecordOwnsThisObject(false, kUnitVoMismatch)) {
        unitVo_->CacheLocalTransformToVo();
    }
}

void BaseUnitMono::ApplyCachedTransformFromVo() {
    if (RecordOwnsThisObject(false, kUnitVoMismatch)) {
        unitVo_->ApplyCachedTransformFromVo();
        VicinityIndex::Get().MarkStale();
        OnCachedTransformApplied();
    }
}

void BaseUnitMono::OnGetFromPool() {
    ++lifeCount_;
    VicinityIndex::Get().MarkStale();
    // Cleared before OnGetFromPoolEvent is raised, so a listener that subscribes again during that
    // event keeps its subscription.
    OnDead.Clear();
    SpawnProjectile.Clear();
    OnGetFromPoolEvent.Raise();
}

void BaseUnitMono::OnReturnFromPool() { OnReturnToPoolEvent.Raise(); }

}  // namespace sv
