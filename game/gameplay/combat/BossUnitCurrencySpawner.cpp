/*
 * Compares the boss's health ratio with a falling mark on each update and drops a batch of tags
 * whenever the ratio is more than one step below it.
 */
#include "game/gameplay/combat/BossUnitCurrencySpawner.h"

#include "platform/engine/GameObject.h"

namespace sv {

void BossUnitCurrencySpawner::OnBossFound(const std::shared_ptr<UnitVo>& boss) {
    _bossUnit = boss;
    // A boss already hurt when found pays just for what he loses from here on.
    _currentHealthRatio = boss->unitStatsVo.healthRatio();
}

void BossUnitCurrencySpawner::OnUpdate() {
    if (!_bossUnit || _bossUnit->unitStatsVo.healthRatio() >= _currentHealthRatio - kBatchStep) {
        return;
    }
    // Lowered by one step, not to the present ratio: a hit from 1.0 to 0.65 moves the mark to 0.9,
    // 0.8 and 0.7, three batches over three updates.
    _currentHealthRatio -= kBatchStep;
    const GameObject* boss = _bossUnit->gameObjectRef.get();
    DropBatch(boss != nullptr ? boss->transform()->position() : _bossUnit->cachedPosition.ToVector3());
}

void BossUnitCurrencySpawner::DropBatch(const Vector3& around) {
    for (int i = 0; i < kTagsPerBatch; ++i) {
        DeadUnitCurrencySpawnArgs tag;
        tag.duration = kTagFlightSeconds;
        const float dx = random->Range(-kScatter, kScatter);
        const float dz = random->Range(-kScatter, kScatter);
        tag.spawnPoint = {around.x + dx, kTagHeight, around.z + dz};
        tag.spawnRotation = Quaternion::identity();
        tag.poolKey = PoolKey::DogTag;
        tag.currencyType = CurrencyType::DOG_TAG_YELLOW;
        gameplaySignals->SpawnDeadUnitCurrency.Dispatch(tag);
    }
}

}  // namespace sv
