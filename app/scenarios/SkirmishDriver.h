#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/UnitClusterVo.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseUnitMono;
class CombatUnit;
class FootSolider;
class IRuntimeUnitModel;
class TankUnit;

// Fights a skirmish the way the level's combat commands fight a section, by direct calls on
// the units: the enemy stands ready, the army asks for the enemy clusters, every vicinity is
// filled, and the army engages the clusters one at a time, nearest first. Unlike a level's
// fight it goes on until one side has no combat unit standing: when every cluster it was given
// is cleared and enemies remain, it asks for the clusters again, as a player charges again.
class SkirmishDriver : public std::enable_shared_from_this<SkirmishDriver> {
public:
    static constexpr std::int32_t kArmyTeam = 0;
    static constexpr std::int32_t kEnemyTeam = 1;

    SkirmishDriver(GameplaySignals& gameplaySignals, IRuntimeUnitModel& unitModel);
    ~SkirmishDriver();
    SkirmishDriver(const SkirmishDriver&) = delete;
    SkirmishDriver& operator=(const SkirmishDriver&) = delete;

    // The enemy's ready stance, the army out of its stacks, the first clusters asked for; the
    // driver must be held by a shared_ptr by then.
    void Start();
    // One frame of the fight; nothing once a side is wiped out.
    void Tick();
    // Every surviving unit holds its fire: nothing is left to fight over.
    void CeaseFire();

    // The team still standing once the other has no combat unit left.
    std::optional<std::int32_t> winner() const { return winner_; }
    // The clusters of the last charge.
    const std::vector<UnitClusterVo>& clusters() const { return clusters_; }

private:
    void TakeEnemyReadyStance();
    void DeployArmy();
    void Charge();
    void OnClustersCalculated(const std::vector<UnitClusterVo>& clusters);
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);

    void GiveAttackOrder(const UnitClusterVo& cluster);
    void StopArmy();
    std::optional<UnitClusterVo> NearestLivingCluster() const;
    std::optional<Vector3> ArmyCentre() const;
    bool SideStands(std::int32_t team) const;

    // The army's combat units, in the unit model's order.
    template <class F>
    void ForEachArmyUnit(F&& f) const;

    GameplaySignals& gameplaySignals_;
    IRuntimeUnitModel& unitModel_;
    std::vector<Ref<FootSolider>> soldiers_;
    std::vector<Ref<TankUnit>> tanks_;
    std::vector<UnitClusterVo> clusters_;
    std::optional<UnitClusterVo> engaged_;
    bool attackOrderGiven_ = false;
    // Set while a requested cluster list has not arrived.
    bool awaitingClusters_ = false;
    // The last list held a cluster with a combat unit standing: charging again may find more.
    bool lastChargeFoundEnemies_ = false;
    std::optional<std::int32_t> winner_;
};

}  // namespace sv
