#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/pool/IPoolable.h"
#include "game/data/vo/HqBuildingVo.h"
#include "game/entities/units/BaseEntityMono.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace sv {

class BaseCurrencyStacker;
class HqBuildingUnlockAtLevelProgress;

// Root of every headquarters building: bound to its building record, it shows one visual
// root per building level. The record is the only state; commands change it and the
// building manager asks the behaviour to show it again.
class BaseHqBuildingMono : public BaseEntityMono, public IPoolable {
public:
    BaseHqBuildingMono() = default;
    BaseHqBuildingMono(const BaseHqBuildingMono& other)
        : BaseEntityMono(other),
          refreshSameVisualWhenUpdated(other.refreshSameVisualWhenUpdated),
          autoFindParticlesToPlay(other.autoFindParticlesToPlay),
          levelVisualRoots(other.levelVisualRoots),
          poolKey_(other.poolKey_) {}
    ~BaseHqBuildingMono() override = default;

    // An update switches the current root off and on again, re-enabling what lies under it.
    bool refreshSameVisualWhenUpdated = true;
    // An update that makes a root newly active plays the particle systems under it.
    bool autoFindParticlesToPlay = true;
    // Entry i shows building level i.
    std::vector<Ref<Transform>> levelVisualRoots;
    // The first stacker under the building, inactive ones included; looked up on enable.
    Ref<BaseCurrencyStacker> baseBaseCurrencyStacker;

    virtual std::shared_ptr<HqBuildingVo> hqBuildingVo() const = 0;
    // Keeps the record when it is of the kind's own type, else none.
    virtual void SetHqBuildingVo(const std::shared_ptr<HqBuildingVo>& vo) = 0;

    std::shared_ptr<BaseGameEntityVo> baseGameEntityVo() const override { return hqBuildingVo(); }
    void SetVo(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    // Buildings take no damage and no healing; a call is logged and ignored.
    void TakeDamage(int amount) override;
    void Heal(int amount) override;
    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;

    void OnEnable() override;
    // Whether the level just reached offers a choice the player makes after the upgrade.
    virtual bool HasUgradeSelection() const { return false; }
    // Drops the choices applied at earlier levels.
    virtual void ClearUpgrades() {}
    void OnGetFromPool() override {}
    void OnReturnFromPool() override {}
    const std::string& PoolKey() const final { return poolKey_; }
    void SetPoolKey(std::string key) final { poolKey_ = std::move(key); }

    // The lock signs of the building's upgrade slots, inactive ones included. Found on first
    // use and kept: a building's hierarchy does not change once built.
    const std::vector<Ref<HqBuildingUnlockAtLevelProgress>>& UnlockSigns();

    // The building level clamped to the roots; -1 without roots.
    int CurrentRootIndex() const;
    Transform* CurrentRoot() const;

private:
    void ShowLevel(bool playEffects);
    static void PlayUpgradeEffects(Transform& root, bool playParticles);

    std::string poolKey_;
    std::optional<std::vector<Ref<HqBuildingUnlockAtLevelProgress>>> unlockSigns_;
};

// The record kept in the kind's own type, so each kind reads its fields without casts.
template <class TVo>
class HqBuildingKind : public BaseHqBuildingMono {
public:
    std::shared_ptr<HqBuildingVo> hqBuildingVo() const override { return vo_; }
    void SetHqBuildingVo(const std::shared_ptr<HqBuildingVo>& vo) override {
        vo_ = std::dynamic_pointer_cast<TVo>(vo);
    }

protected:
    const std::shared_ptr<TVo>& typedVo() const { return vo_; }

private:
    std::shared_ptr<TVo> vo_;
};

}  // namespace sv
