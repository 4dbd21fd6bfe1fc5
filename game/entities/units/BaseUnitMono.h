#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/pool/IPoolable.h"
#include "game/data/vo/UnitVo.h"
#include "game/entities/units/BaseEntityMono.h"

namespace sv {

// Root of every unit (soldiers, vehicles, mounts, mines, walls): bound to a UnitVo whose
// stats hold its health, pooled, and ticked by the unit manager.
class BaseUnitMono : public BaseEntityMono, public IPoolable {
public:
    BaseUnitMono() = default;
    BaseUnitMono(const BaseUnitMono& other)
        : BaseEntityMono(other), hitChanceMultiplier(other.hitChanceMultiplier),
          poolKey_(other.poolKey_) {}

    EngineEvent<> OnGetFromPoolEvent{"OnGetFromPoolEvent"};
    EngineEvent<> OnReturnToPoolEvent{"OnReturnToPoolEvent"};
    // Extra hit chance from a leader's aura; 0 outside it.
    float hitChanceMultiplier = 0.0f;

    const std::shared_ptr<UnitVo>& unitVo() const { return unitVo_; }
    std::shared_ptr<BaseGameEntityVo> baseGameEntityVo() const override { return unitVo_; }
    bool isDead() const { return unitVo_ == nullptr || unitVo_->unitStatsVo.isDead(); }
    // Raised each time the pool hands the object out: a handle kept with it tells one life of
    // the object from the next.
    std::uint32_t lifeCount() const { return lifeCount_; }

    // Binds a unit record (anything else leaves the unit unbound); a living unit is refilled
    // to the maximum of its level, a dead one stays dead.
    void SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void TakeDamage(int amount) override;
    void Heal(int amount) override;
    // The player's avatar starts every level at 1000 of 1000, even from a dead record; keeping
    // the damage, a wounded record keeps what it lacks of its maximum.
    void TrySetRemoteHealth(bool keepDamage = false);

    void CacheTransformToVo();
    void ApplyCachedTransformFromVo();

    // A unit taken from its pool reports to no listener of its previous life.
    void OnGetFromPool() override;
    void OnReturnFromPool() override;
    const std::string& PoolKey() const override { return poolKey_; }
    void SetPoolKey(std::string key) override { poolKey_ = std::move(key); }

    virtual void UpdateTick() {}
    virtual void LateUpdateTick() {}

protected:
    virtual void OnCachedTransformApplied() {}

private:
    std::shared_ptr<UnitVo> unitVo_;
    std::string poolKey_;
    std::uint32_t lifeCount_ = 0;
};

}  // namespace sv
