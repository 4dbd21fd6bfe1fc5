#include "game/gameplay/combat/BossUnitCurrencySpawner.h"

#include "platform/engine/GameObject.h"

namespace sv {

void BossUnitCurrencySpawner::OnInit() {
    BaseUpdaterCommand::OnInit();
    levelSignals->OnSectionComplete.AddListener(this, &BossUnitCurrencySpawner::Remove);
    StartRoutine(FindBossWhenDue());
}

Routine BossUnitCurrencySpawner::FindBossWhenDue() {
    co_await WaitForSeconds(kStartDelay);
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitStatsVo.isBoss) {
            _bossUnit = unit;
            break;
        }
    }
    if (!_bossUnit) {
        Remove();
        co_return;
    }
    _currentHealthRatio = _bossUnit->unitStatsVo.healthRatio();
}

void BossUnitCurrencySpawner::OnUpdate() {
    if (!_bossUnit || _bossUnit->unitStatsVo.healthRatio() >= _currentHealthRatio - kBatchStep) {
        return;
    }
    _currentHealthRatio -= kBatchStep;
    const GameObject* boss = _bossUnit->gameObjectRef.get();
    DropBatch(boss != nullptr ? boss->transform()->position() : _bossUnit->cachedPosition.ToVector3());
}

void BossUnitCurrencySpawner::DropBatch(const Vector3& around) {
    for (int i = 0; i < kTagsPerBatch; ++i) {
        DeadUnitCurrencySpawnArgs tag;
        tag.duration = 1.0f;
        const float dx = random->Range(-kScatter, kScatter);
        const float dz = random->Range(-kScatter, kScatter);
        tag.spawnPoint = {around.x + dx, kTagHeight, around.z + dz};
        tag.spawnRotation = Quaternion::identity();
        tag.poolKey = PoolKey::DogTag;
        tag.currencyType = CurrencyType::DOG_TAG_YELLOW;
        gameplaySignals->SpawnDeadUnitCurrency.Dispatch(tag);
    }
}

void BossUnitCurrencySpawner::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    levelSignals->OnSectionComplete.RemoveListener(this, &BossUnitCurrencySpawner::Remove);
}

}  // namespace sv
