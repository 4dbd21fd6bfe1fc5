#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/UnitClusterVo.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/entities/units/VehicleUnits.h"
#include "game/gameplay/combat/DeathSubscriptions.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// One fight, from the charge to the last kill on either side: the army leaves its stacks,
// the first soldiers are marked for the medic tent's free stretchers, the enemy clusters are
// asked for once, and the army engages them one at a time, nearest first, a tick apart.
// Every death on either side is heard through the units' own events.
class StartCombatCommand : public BaseUpdaterCommand {
public:
    static constexpr std::int32_t kPlayerCombatFlags = 92;  // move, aim, attack, move for combat
    static constexpr std::int32_t kEngagedEnemyFlags = 88;  // aim, attack, move for combat
    static constexpr Vector3 kEnemyFacingOnReturn{0.0f, 0.0f, -1.0f};

    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    // --- start ---
    void TakeArmyFromStacks();
    template <class T>
    void TakeFromStack(BuildingType type, std::vector<UnitHandle<T>>& army);
    void MarkInjured();
    void ReadyPlayer();
    void OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters);
    void MeetCluster(const UnitClusterVo& cluster, const std::vector<BaseUnitMono*>& army);

    // --- ticks ---
    void GiveAttackOrder();
    void StopArmy();
    UnitClusterVo FindClosestCluster() const;
    // False with no living soldier or tank left.
    bool ArmyAveragePosition(Vector3& average) const;

    // --- deaths and the end ---
    void ListenToDeath(BaseUnitMono& unit);
    void OnBaseUnitDead(BaseEntityMono& entity);
    void OnCombatComplete(bool hasPlayerWon);
    void WalkEnemiesBack();

    // Every soldier, then every tank, still in its life.
    template <class Fn>
    void ForEachSoldier(Fn&& fn) const {
        for (const auto& handle : _playerFootSoldiers) {
            if (FootSolider* soldier = handle.get()) {
                fn(*soldier);
            }
        }
    }
    template <class Fn>
    void ForEachTank(Fn&& fn) const {
        for (const auto& handle : _playerTanks) {
            if (TankUnit* tank = handle.get()) {
                fn(*tank);
            }
        }
    }
    std::vector<BaseUnitMono*> ArmyWithPlayer() const;
    PlayerSoldier* Player() const { return player_.get(); }
    // The member's unit while it is still bound to the member's record.
    static BaseUnitMono* MemberUnit(const ClusterSoldier& member);

    std::vector<UnitClusterVo> _enemyClusters;
    std::vector<UnitHandle<FootSolider>> _playerFootSoldiers;
    std::vector<UnitHandle<TankUnit>> _playerTanks;
    std::int32_t _deadPlayerUnitCount = 0;
    std::int32_t _maxPlayerUnitCount = 0;
    std::int32_t _deadEnemyUnitCount = 0;
    UnitClusterVo _closestUnitCluster;
    bool _hasAttackOrderGiven = false;
    std::vector<std::pair<UnitHandle<CombatUnit>, Vector3>> _allEnemyStartPosition;
    UnitHandle<PlayerSoldier> player_;
    DeathSubscriptions deaths_;
    bool fighting_ = false;
};

}  // namespace sv
