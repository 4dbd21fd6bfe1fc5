#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/data/vo/AIFeaturesVo.h"
#include "game/data/vo/UnitBoost.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/entities/units/VicinityIndex.h"
#include "platform/collections/InsertionOrderedSet.h"
#include "platform/engine/Ref.h"
#include "platform/tween/Sequence.h"

namespace sv {

class BaseWeapon;
class WeaponList;
class WeaponVo;

// Every unit that picks targets and shoots. Commands fill its vicinity with the units it may
// consider; it chooses among them by distance, threat and its AI switches, and carries its
// weapon slot, additive boosts and the push-back stun.
class CombatUnit : public BaseUnitMono {
public:
    using Vicinity = InsertionOrderedSet<Ref<BaseEntityMono>, RefHash, RefIdentityEqual>;

    static constexpr float kElevatedAbove = 1.0f;
    static constexpr float kElevatedRangeBonus = 4.0f;
    static constexpr float kHelicopterRangeBonus = 10.0f;
    static constexpr float kMinTargetCheckInterval = 0.1f;
    static constexpr float kMaxTargetCheckInterval = 1.0f;
    static constexpr float kStunAfterPush = 1.5f;
    static constexpr float kRecoverAfterPush = 0.5f;
    static constexpr float kPushRayExtra = 10.0f;
    static constexpr const char* kBorderLayer = "BorderCollider";

    CombatUnit() = default;
    // A clone starts with an empty vicinity, no target and fresh switches.
    CombatUnit(const CombatUnit& other)
        : BaseUnitMono(other),
          weaponList(other.weaponList),
          disablePushBack_(other.disablePushBack_) {}
    CombatUnit& operator=(const CombatUnit&) = delete;
    ~CombatUnit() override;

    Ref<WeaponList> weaponList;
    AIFeaturesVo aiFeatures;

    // --- vicinity (commands fill it) ---
    const Vicinity& detectedEntities() const { return detectedEntities_; }
    void ClearVicinity();
    void AddUnitToVicinity(BaseEntityMono* unit);
    void RemoveUnitFromVicinity(BaseEntityMono* unit);
    template <class Range>
    void AddUnitsToVicinity(const Range& units) {
        for (auto&& unit : units) {
            AddUnitToVicinity(&*unit);
        }
    }
    template <class Range>
    void RemoveUnitsFromVicinity(const Range& units) {
        for (auto&& unit : units) {
            RemoveUnitFromVicinity(&*unit);
        }
    }

    BaseUnitMono* currentDetectedTarget() const { return currentTarget_.get(); }
    void SetCurrentTarget(BaseUnitMono* target) { currentTarget_ = Ref<BaseUnitMono>(target); }
    BaseWeapon* equippedWeapon() const;
    // The equipped weapon is ready for its next shot.
    virtual bool canFire() const;
    Transform* weaponMuzzle() const;
    bool hasLiveTarget() const;

    // --- decisions ---
    bool IsStunned() const;
    bool isElevated() const;
    // Without a target or a weapon that can fire, nothing is in range.
    bool isInFireRange() const;
    bool isInDetectRange() const;
    virtual bool ShouldFindNewTarget();
    virtual bool FindClosestTarget(BaseUnitMono*& closest);
    virtual void AllowAutonomousCombat(bool allow) { aiFeatures.allowAutonomousCombat = allow; }

    // --- boosts ---
    void SetBoosts(std::vector<UnitBoost> unitBoosts) { boosts = std::move(unitBoosts); }
    void ApplyBoosts() { AddBoosts(boosts); }
    void ClearBoosts();
    void AddBoosts(const std::vector<UnitBoost>& added);
    void RemoveBoosts(const std::vector<UnitBoost>& removed);
    const std::vector<UnitBoost>& storedBoosts() const { return boosts; }

    // --- push-back ---
    virtual bool disablePushBack() const { return disablePushBack_; }
    virtual void SetDisablePushBack(bool disable) { disablePushBack_ = disable; }
    void PushUnitBack(Vector3 force, float duration);
    float stunTimer() const { return stunTimer_; }

    void OnUnitVoSet(const std::shared_ptr<BaseGameEntityVo>& vo) override;
    void OnUnitVoUpdated() override;
    void OnReturnFromPool() override;

protected:
    // Calls `visit(unit, combat, order)` for the units of the vicinity that may stand within
    // `radius` of this unit on the ground, or `flyingRadius` for a helicopter (a few beyond
    // either too), found through the vicinity index, in no promised order; `order` is the unit's place in the vicinity, so that a
    // search can pick among equals as a walk over the vicinity would. A unit for which
    // `skipSeen(seen)` (what the index saw of it) or `skip(unit)` holds is passed over first.
    template <class SkipSeen, class Skip, class Visit>
    void ForEachInVicinityNear(float radius, float flyingRadius, SkipSeen&& skipSeen, Skip&& skip,
                               Visit&& visit) const {
        VicinityIndex::Get().ForEachNear(
            position(), radius, flyingRadius, skipSeen, skip,
            [&](BaseUnitMono& unit, const CombatUnit* combat, const ObjectHandle* identity) {
                if (const auto it = vicinityOrder_.find(identity); it != vicinityOrder_.end()) {
                    visit(unit, combat, it->second);
                }
            });
    }
    // The units a search for enemies passes over before anything else: itself, the dead and
    // those of its own side.
    bool NotAnEnemy(const BaseUnitMono& unit) const {
        return &unit == this || unit.isDead() || unit.unitVo()->team == unitVo()->team;
    }

    virtual void OnPushBack(bool /*pushBackStatus*/) {}
    // Soldiers walk faster by the whole-number part of a SPEED boost; other units ignore it.
    virtual void AddSpeedBoost(int /*delta*/) {}
    // Moves the unit to its level's maximum health keeping the damage taken; a living unit
    // stays alive and a dead one dead.
    void RefitHealth(std::int32_t previousMaxHealth);
    // A shot of `weapon`'s statistics from its muzzle at `target`, dealing `damage`; the leader
    // look adds its hit-chance bonus when `leaderBonus`.
    ProjectileSpawnArgsVo MakeShot(const BaseWeapon& weapon, BaseUnitMono* target, int damage,
                                   bool leaderBonus) const;
    // Holds the unit's tick until `time` (game time), as a push-back does.
    void StunUntil(float time) { stunTimer_ = time; }

    std::vector<UnitBoost> boosts;

private:
    // A weapon-stat change as made, so that its removal undoes it on the same record even
    // after the unit changed weapons.
    struct WeaponStatChange {
        std::shared_ptr<WeaponVo> record;
        TroopBoostType field;
        float delta;
    };

    void ApplyBoost(const UnitBoost& boost, int sign);
    void ChangeWeaponStat(TroopBoostType field, float delta);
    void UndoWeaponStat(TroopBoostType field, float delta);
    // `combat` is the candidate as a combat unit, null when it is none.
    bool Skips(const BaseUnitMono& candidate, const CombatUnit* combat) const;
    Vector3 position() const;

    Vicinity detectedEntities_;
    // Each member's place in the vicinity, counted up as they come.
    std::unordered_map<const ObjectHandle*, std::uint64_t> vicinityOrder_;
    std::uint64_t nextVicinityOrder_ = 0;
    Ref<BaseUnitMono> currentTarget_;
    std::vector<WeaponStatChange> weaponStatChanges_;
    float _tempLastShouldFindTargetTime = 0.0f;
    float _tempRandomCheckTime = 0.0f;
    float stunTimer_ = 0.0f;
    Sequence _pushBackSeq;
    bool disablePushBack_ = false;
};

}  // namespace sv
