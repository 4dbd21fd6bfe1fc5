#pragma once

#include <memory>
#include <string>

#include "framework/pool/IPoolable.h"
#include "game/data/vo/BuildingVo.h"
#include "game/entities/units/BaseEntityMono.h"

namespace sv {

// Root of the level's buildings outside the headquarters (crates, the drop pod): bound to a
// building record, handed out and taken back by the pool.
class BaseBuildingMono : public BaseEntityMono, public IPoolable {
public:
    BaseBuildingMono() = default;
    BaseBuildingMono(const BaseBuildingMono& other) : BaseEntityMono(other), poolKey_(other.poolKey_) {}

    std::shared_ptr<BaseGameEntityVo> baseGameEntityVo() const override { return _buildingVo; }
    // Logs the binding, and a record without one or without its scene object as an error.
    void SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    // Buildings take no damage and no healing; a call is logged and ignored.
    void TakeDamage(int amount) override;
    void Heal(int amount) override;

    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
    const std::string& PoolKey() const final { return poolKey_; }
    void SetPoolKey(std::string key) final { poolKey_ = std::move(key); }

protected:
    std::shared_ptr<BuildingVo> _buildingVo;

private:
    std::string poolKey_;
};

}  // namespace sv
