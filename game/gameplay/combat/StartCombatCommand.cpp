/*
 * Runs one fight from the first order to the result. OnInit takes the army from its stacks and
 * asks for the enemy clusters; the answer makes both sides aware of each other and announces the
 * fight. After that OnUpdate checks for victory, defeat and a cleared cluster, in that order, and
 * sends the army from one cluster to the next. Death callbacks keep the counters that defeat and
 * the final statistics rely on.
 */
#include "game/gameplay/combat/StartCombatCommand.h"

#include <algorithm>
#include <limits>

#include "game/entities/buildings/MedicTentHqBuildingMono.h"
#include "game/entities/units/LeaderEffect.h"
#include "game/gameplay/combat/CombatLookups.h"
#include "game/gameplay/combat/CombatStatus.h"
#include "platform/engine/GameObject.h"

namespace sv {

namespace {

// The player is left out because he is held apart in player_ and is not part of the unit count
// that decides defeat.
bool IsArmyUnit(const UnitVo& unit) {
    return unit.team == 0 && unit.isCombatUnit && !unit.unitStatsVo.isControlledByPlayer;
}

void SetLeaderEffectShown(PlayerSoldier* player, bool shown) {
    if (player == nullptr) {
        return;
    }
    // The argument true includes inactive children; without it a hidden aura could not be found
    // and shown again.
    if (auto* aura = player->GetComponentInChildren<LeaderEffect>(true)) {
        aura->gameObject()->SetActive(shown);
    }
}

void AddFlags(CombatUnit& unit, std::int32_t flags) {
    unit.aiFeatures.aiFlags =
        static_cast<AIFlags>(static_cast<std::int32_t>(unit.aiFeatures.aiFlags) | flags);
}

}  // namespace

// --- start ---

void StartCombatCommand::OnInit() {
    if (CombatStatus::Has(*gameModel, GameStatus::ON_COMBAT)) {
        Remove();  // a fight is running: it goes on undisturbed
        return;
    }
    // Until this is set, OnBaseUnitDead ignores deaths.
    fighting_ = true;
    // From here on ManageDeadUnitsUpdaterCommand no longer asks for a cluster recount after a
    // death; OnBaseUnitDead does so for enemies.
    CombatStatus::Set(*gameModel, GameStatus::ON_COMBAT, true);
    // Subscribed before the request at the end, since the answer comes during that dispatch.
    // AddOnce takes the first answer only, so a later one cannot set up the fight again.
    gameplaySignals->OnEnemyClustersCalculated.AddOnce(
        this, &StartCombatCommand::OnEnemyClustersCalculated);
    TakeArmyFromStacks();
    MarkInjured();
    // Fixed for the whole fight, because dead soldiers are erased from their list later. With 5
    // soldiers and 2 tanks the seventh death loses the fight.
    _maxPlayerUnitCount = static_cast<std::int32_t>(_playerFootSoldiers.size() + _playerTanks.size());
    ForEachSoldier([this](FootSolider& soldier) { ListenToDeath(soldier); });
    ForEachTank([this](TankUnit& tank) { ListenToDeath(tank); });
    // Must follow TakeArmyFromStacks, which would otherwise find nothing; from here the handles
    // are what holds the army together.
    unitStackModel->RemoveAllUnits();
    ReadyPlayer();
    // The cluster manager answers inside this dispatch.
    gameplaySignals->RequestCalculateEnemyClusters.Dispatch();
}

// Dead tanks stay behind as dead soldiers do: a dead one would hold the fight open for ever.
void StartCombatCommand::TakeArmyFromStacks() {
    TakeFromStack(BuildingType::SOLIDER_STACK, _playerFootSoldiers);
    TakeFromStack(BuildingType::TANK_STACK, _playerTanks);
}

template <class T>
void StartCombatCommand::TakeFromStack(BuildingType type, std::vector<UnitHandle<T>>& army) {
    const auto building = runtimeHqModel->GetBuildingByType(type);
    const auto* stack = building ? unitStackModel->GetAllUnitsIn(building->id) : nullptr;
    if (stack == nullptr) {
        return;
    }
    for (const auto& unit : *stack) {
        if (IsArmyUnit(*unit) && !unit->unitStatsVo.isDead()) {
            // A unit in the stack that lacks the wanted component is passed over and does not
            // count towards the army's size.
            if (T* fighter = ComponentOf<T>(*unit)) {
                army.emplace_back(fighter);
            }
        }
    }
}

void StartCombatCommand::MarkInjured() {
    const auto* tentMono =
        BuildingComponent<MedicTentHqBuildingMono>(*runtimeHqModel, BuildingType::MEDIC_TENT);
    if (tentMono == nullptr) {
        return;
    }
    // The first soldiers get the free stretchers.
    int free = tentMono->availableSlotCount();
    ForEachSoldier([&free](FootSolider& soldier) {
        // With two free slots the first two soldiers are marked; the counter then runs below zero
        // and marks nobody else.
        if (free-- > 0) {
            // Set before anyone falls, because ManageDeadUnitsUpdaterCommand reads it at the
            // moment of death to decide whether the body stays.
            soldier.unitVo()->markedAsInjured = true;
            soldier.UpdateInjuredVisuals();
        }
    });
}

void StartCombatCommand::ReadyPlayer() {
    const auto player = runtimeUnitModel->GetPlayer();
    player_ = UnitHandle<PlayerSoldier>(player ? ComponentOf<PlayerSoldier>(*player) : nullptr);
    if (PlayerSoldier* soldier = Player()) {
        AddFlags(*soldier, kPlayerCombatFlags);
        soldier->ClearVicinity();
        SetLeaderEffectShown(soldier, true);
    }
}

void StartCombatCommand::OnEnemyClustersCalculated(const std::vector<UnitClusterVo>& clusters) {
    if (!isRunning()) {
        return;
    }
    std::vector<BaseEntityMono*> staticTargets;
    for (const auto& unit : runtimeUnitModel->AllUnits()) {
        if (unit->unitType == UnitType::STATIC && unit->canBeTargeted) {
            if (auto* target = ComponentOf<BaseUnitMono>(*unit)) {
                staticTargets.push_back(target);
            }
        }
    }
    const std::vector<BaseUnitMono*> army = ArmyWithPlayer();
    for (BaseUnitMono* unit : army) {
        // ArmyWithPlayer returns nothing but soldiers, tanks and the player, all of them
        // CombatUnits, so the unchecked cast holds.
        auto& fighter = static_cast<CombatUnit&>(*unit);
        // Cleared before the clusters are met, or the enemies added by MeetCluster would be wiped
        // again.
        fighter.ClearVicinity();
        fighter.AddUnitsToVicinity(staticTargets);
    }
    _enemyClusters = clusters;
    for (const UnitClusterVo& cluster : _enemyClusters) {
        MeetCluster(cluster, army);
    }
    gameplaySignals->OnCombatStarted.Dispatch();
}

void StartCombatCommand::MeetCluster(const UnitClusterVo& cluster,
                                     const std::vector<BaseUnitMono*>& army) {
    if (!cluster.soliders) {
        return;
    }
    for (const ClusterSoldier& member : *cluster.soliders) {
        BaseUnitMono* enemy = MemberUnit(member);
        if (enemy == nullptr) {
            continue;
        }
        for (BaseUnitMono* unit : army) {
            static_cast<CombatUnit&>(*unit).AddUnitToVicinity(enemy);
        }
        member.unitVo->canBeTargeted = false;  // until its cluster is engaged
        if (auto* fighter = dynamic_cast<CombatUnit*>(enemy)) {
            fighter->ClearVicinity();
            fighter->AddUnitsToVicinity(army);
            fighter->aiFeatures.prioritizePlayer = true;
            // Remembered so that WalkEnemiesBack can return the survivors after a lost fight.
            _allEnemyStartPosition.emplace_back(UnitHandle<CombatUnit>(fighter),
                                                fighter->transform()->position());
        }
    }
    for (const ClusterSoldier& member : *cluster.soliders) {
        if (BaseUnitMono* enemy = MemberUnit(member)) {
            ListenToDeath(*enemy);
        }
    }
}

// --- ticks ---

void StartCombatCommand::OnUpdate() {
    // Tested before defeat: if the last units of both sides fall between two ticks, the fight
    // counts as won.
    if (runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead()) {
        OnCombatComplete(true);
        return;
    }
    // An empty army makes this 0 == 0, so the first tick ends the fight as lost unless the enemies
    // are already dead.
    if (_deadPlayerUnitCount == _maxPlayerUnitCount) {
        OnCombatComplete(false);
        return;
    }
    if (_closestUnitCluster.doesHaveAnyAliveSoldiers()) {
        // One order for each chosen cluster; without the flag the move order would be repeated on
        // every tick.
        if (!_hasAttackOrderGiven) {
            _hasAttackOrderGiven = true;
            GiveAttackOrder();
            gameplaySignals->OnPlayerUnitsStartedAttacking.Dispatch(_closestUnitCluster);
        }
        return;
    }
    _hasAttackOrderGiven = false;
    StopArmy();
    // The order for the new cluster follows on the next tick. If no cluster has living soldiers
    // the result is empty, and the search repeats.
    _closestUnitCluster = FindClosestCluster();
    gameplaySignals->OnPlayerUnitsStoppedAttacking.Dispatch();
}

void StartCombatCommand::GiveAttackOrder() {
    for (const ClusterSoldier& member : *_closestUnitCluster.soliders) {
        BaseUnitMono* enemy = MemberUnit(member);
        if (enemy == nullptr) {
            continue;
        }
        // Undoes the ban set in MeetCluster, for this cluster alone, so the army does not fire at
        // clusters further on.
        member.unitVo->canBeTargeted = true;
        if (auto* fighter = dynamic_cast<CombatUnit*>(enemy)) {
            fighter->aiFeatures.prioritizePlayer = false;
            AddFlags(*fighter, kEngagedEnemyFlags);
            fighter->AllowAutonomousCombat(true);
        }
    }
    const Vector3 centre = _closestUnitCluster.clusterCenter;
    const auto engage = [](CombatUnit& unit) {
        unit.AllowAutonomousCombat(true);
        // Reverses what StopArmy did, so the army can be targeted again once it attacks.
        unit.unitVo()->canBeTargeted = true;
        AddFlags(unit, static_cast<std::int32_t>(AIFlags::CAN_MOVE_FOR_COMBAT));
    };
    ForEachSoldier([&](FootSolider& soldier) {
        engage(soldier);
        soldier.MoveTo(centre);
    });
    ForEachTank([&](TankUnit& tank) {
        engage(tank);
        tank.MoveTo(centre);
    });
}

void StartCombatCommand::StopArmy() {
    const auto hold = [](CombatUnit& unit) {
        unit.AllowAutonomousCombat(false);
        unit.unitVo()->canBeTargeted = false;
    };
    ForEachSoldier(hold);
    ForEachTank(hold);
}

// Distances are measured from the middle of the living army, not from the player. With clusters at
// 9, 5 and 7 units the second is chosen; with nobody left alive the result is an empty cluster.
UnitClusterVo StartCombatCommand::FindClosestCluster() const {
    Vector3 average;
    if (!ArmyAveragePosition(average)) {
        return {};
    }
    UnitClusterVo closest;
    // Starting at infinity lets the first living cluster in at any distance.
    float best = std::numeric_limits<float>::infinity();
    for (const UnitClusterVo& cluster : _enemyClusters) {
        if (!cluster.doesHaveAnyAliveSoldiers()) {
            continue;
        }
        // Strictly nearer only: of two equally near clusters the earlier one stays.
        const float distance = Vector3::Distance(average, cluster.clusterCenter);
        if (distance < best) {
            best = distance;
            closest = cluster;
        }
    }
    return closest;
}

bool StartCombatCommand::ArmyAveragePosition(Vector3& average) const {
    Vector3 sum;
    int count = 0;
    const auto add = [&sum, &count](const BaseUnitMono& unit) {
        // Dead tanks stay in their list, so they have to be left out here or they would drag the
        // average back to their wrecks.
        if (!unit.isDead()) {
            sum = sum + unit.transform()->position();
            ++count;
        }
    };
    ForEachSoldier(add);
    ForEachTank(add);
    // Guards the division below; average is then left unset and the caller must heed the false.
    if (count == 0) {
        return false;
    }
    average = sum / static_cast<float>(count);
    return true;
}

// --- deaths and the end ---

void StartCombatCommand::ListenToDeath(BaseUnitMono& unit) {
    // The callback captures this, so deaths_ has to be cleared before the command goes;
    // OnCombatComplete and OnRemove both do it.
    deaths_.Add(unit, [this](BaseEntityMono& entity) { OnBaseUnitDead(entity); });
}

void StartCombatCommand::OnBaseUnitDead(BaseEntityMono& entity) {
    if (!fighting_) {
        return;
    }
    const auto vo = entity.baseGameEntityVo();
    if (vo == nullptr) {
        return;
    }
    if (vo->team != 0) {
        // Feeds the statistics only. Victory is read from the level data, which
        // ManageDeadUnitsUpdaterCommand counts up.
        ++_deadEnemyUnitCount;
        gameplaySignals->CalculateEnemyClusters.Dispatch();
        return;
    }
    ++_deadPlayerUnitCount;
    if (auto* soldier = dynamic_cast<FootSolider*>(&entity)) {
        deaths_.Remove(*soldier);
        // Shrinks the list but not _maxPlayerUnitCount, so defeat still compares against the size
        // at the start.
        std::erase_if(_playerFootSoldiers,
                      [soldier](const UnitHandle<FootSolider>& h) { return h.Is(soldier); });
    }
}

void StartCombatCommand::OnCombatComplete(bool hasPlayerWon) {
    // Cleared first, so a death caused by the steps below no longer changes the totals that are
    // sent.
    fighting_ = false;
    gameplaySignals->OnPlayerUnitsStoppedAttacking.Dispatch();
    if (PlayerSoldier* player = Player()) {
        player->aiFeatures.SetFlag(AIFlags::CAN_AIM, false);
        SetLeaderEffectShown(player, false);
    }
    ForEachSoldier([](FootSolider& soldier) { soldier.StopMoveTo(false); });
    deaths_.Clear();
    if (hasPlayerWon) {
        ForEachSoldier([](FootSolider& soldier) {
            if (!soldier.isDead()) {
                soldier.AllowAutonomousCombat(false);
                soldier.StopMoveTo(false);
            }
        });
    } else {
        WalkEnemiesBack();
    }
    // The status changes before the signals, so their listeners already find the fight over.
    CombatStatus::Set(*gameModel, GameStatus::ON_COMBAT, false);
    gameplaySignals->OnCombatDone.Dispatch(hasPlayerWon);
    gameplaySignals->OnCombatFinishStatistics.Dispatch(
        CombatStatisticsArgs{_deadPlayerUnitCount, _deadEnemyUnitCount, hasPlayerWon});
    Remove();
}

// Used after a defeat. Surviving foot soldiers walk to where they stood when the fight began;
// other fighters get no move order.
void StartCombatCommand::WalkEnemiesBack() {
    for (const auto& [handle, position] : _allEnemyStartPosition) {
        CombatUnit* enemy = handle.get();
        if (enemy == nullptr || enemy->isDead()) {
            continue;
        }
        if (auto* soldier = dynamic_cast<FootSolider*>(enemy)) {
            soldier->MoveTo(position, kEnemyFacingOnReturn, true);
        }
    }
    for (const UnitClusterVo& cluster : _enemyClusters) {
        if (!cluster.soliders) {
            continue;
        }
        for (const ClusterSoldier& member : *cluster.soliders) {
            BaseUnitMono* enemy = MemberUnit(member);
            if (enemy == nullptr || enemy->isDead()) {
                continue;
            }
            // Puts survivors back to untargetable, the state MeetCluster gave them before their
            // cluster was engaged.
            member.unitVo->canBeTargeted = false;
            if (auto* soldier = dynamic_cast<FootSolider*>(enemy)) {
                soldier->AllowAutonomousCombat(false);
            }
        }
    }
}

// Also covers removal in the middle of a fight, when OnCombatComplete has not run and the death
// callbacks are still attached.
void StartCombatCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    fighting_ = false;
    gameplaySignals->OnEnemyClustersCalculated.RemoveListener(
        this, &StartCombatCommand::OnEnemyClustersCalculated);
    deaths_.Clear();
}

// --- helpers ---

std::vector<BaseUnitMono*> StartCombatCommand::ArmyWithPlayer() const {
    // Holds raw pointers, so the result is for immediate use and not for keeping across ticks.
    std::vector<BaseUnitMono*> army;
    ForEachSoldier([&army](FootSolider& soldier) { army.push_back(&soldier); });
    ForEachTank([&army](TankUnit& tank) { army.push_back(&tank); });
    if (PlayerSoldier* player = Player()) {
        army.push_back(player);
    }
    return army;
}

BaseUnitMono* StartCombatCommand::MemberUnit(const ClusterSoldier& member) {
    auto* unit = dynamic_cast<BaseUnitMono*>(member.unit.get());
    // The object must still carry the same unit data that the cluster recorded. If it has come to
    // stand for another unit, the member counts as gone and callers get null.
    return unit != nullptr && member.unitVo && unit->unitVo() == member.unitVo ? unit : nullptr;
}

}  // namespace sv
