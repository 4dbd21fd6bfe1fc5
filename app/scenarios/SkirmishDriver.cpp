#include "app/scenarios/SkirmishDriver.h"

#include <limits>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/entities/units/FootSolider.h"
#include "game/entities/units/VehicleUnits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace sv {

namespace {

// A unit that stands ready: it walks, aims and shoots, but does not leave its post to chase.
constexpr auto kReady = static_cast<std::int32_t>(AIFlags::CAN_MOVE) |
                        static_cast<std::int32_t>(AIFlags::CAN_AIM) |
                        static_cast<std::int32_t>(AIFlags::CAN_ATTACK);
// A cluster under attack fights back with everything.
constexpr auto kEngaged = static_cast<std::int32_t>(AIFlags::CAN_AIM) |
                          static_cast<std::int32_t>(AIFlags::CAN_ATTACK) |
                          static_cast<std::int32_t>(AIFlags::CAN_MOVE_FOR_COMBAT);
constexpr auto kChase = static_cast<std::int32_t>(AIFlags::CAN_MOVE_FOR_COMBAT);

void AddFlags(AIFeaturesVo& ai, std::int32_t bits) {
    ai.aiFlags = static_cast<AIFlags>(static_cast<std::int32_t>(ai.aiFlags) | bits);
}

template <class T>
T* ComponentOf(const UnitVo& vo) {
    return vo.gameObjectRef ? vo.gameObjectRef->GetComponent<T>() : nullptr;
}

bool Alive(const BaseUnitMono* unit) {
    return unit != nullptr && !unit->isDead();
}

BaseUnitMono* UnitOf(const ClusterSoldier& member) {
    return dynamic_cast<BaseUnitMono*>(member.unit.get());
}

}  // namespace

SkirmishDriver::SkirmishDriver(GameplaySignals& gameplaySignals, IRuntimeUnitModel& unitModel)
    : gameplaySignals_(gameplaySignals), unitModel_(unitModel) {}

SkirmishDriver::~SkirmishDriver() {
    gameplaySignals_.OnEnemyClustersCalculated.RemoveListener(this,
                                                              &SkirmishDriver::OnClustersCalculated);
    gameplaySignals_.OnUnitDied.RemoveListener(this, &SkirmishDriver::OnUnitDied);
}

template <class F>
void SkirmishDriver::ForEachArmyUnit(F&& f) const {
    for (const Ref<FootSolider>& soldier : soldiers_) {
        if (soldier) {
            f(static_cast<CombatUnit&>(*soldier));
        }
    }
    for (const Ref<TankUnit>& tank : tanks_) {
        if (tank) {
            f(static_cast<CombatUnit&>(*tank));
        }
    }
}

void SkirmishDriver::Start() {
    TakeEnemyReadyStance();
    DeployArmy();
    gameplaySignals_.OnUnitDied.AddListener(this, &SkirmishDriver::OnUnitDied);
    Charge();
}

// Every enemy combat unit fights on its own from where it stands.
void SkirmishDriver::TakeEnemyReadyStance() {
    for (const std::shared_ptr<UnitVo>& vo : unitModel_.AllUnits()) {
        CombatUnit* unit = vo->team != kArmyTeam ? ComponentOf<CombatUnit>(*vo) : nullptr;
        if (unit == nullptr) {
            continue;
        }
        AIFeaturesVo& ai = unit->aiFeatures;
        ai.allowAutonomousCombat = true;
        ai.prioritizePlayer = true;
        ai.aiFlags = static_cast<AIFlags>((static_cast<std::int32_t>(ai.aiFlags) & ~kChase) | kReady);
    }
}

// The friendly soldiers and tanks, as the stacks hand them over: ready, but not yet fighting.
void SkirmishDriver::DeployArmy() {
    for (const std::shared_ptr<UnitVo>& vo : unitModel_.AllUnits()) {
        if (vo->team != kArmyTeam || !vo->isCombatUnit || vo->unitStatsVo.isDead() ||
            vo->unitStatsVo.isControlledByPlayer) {
            continue;
        }
        if (auto* soldier = ComponentOf<FootSolider>(*vo)) {
            soldiers_.emplace_back(soldier);
            AddFlags(soldier->aiFeatures, kReady);
        } else if (auto* tank = ComponentOf<TankUnit>(*vo)) {
            tanks_.emplace_back(tank);
            AddFlags(tank->aiFeatures, kReady);
        }
    }
}

// The clusters come back inside the request.
void SkirmishDriver::Charge() {
    awaitingClusters_ = true;
    gameplaySignals_.OnEnemyClustersCalculated.AddOnce(this, &SkirmishDriver::OnClustersCalculated);
    gameplaySignals_.RequestCalculateEnemyClusters.Dispatch();
}

// The army may shoot at every cluster member and the walls; each member fights the army, but
// no member is a target until its cluster is attacked.
void SkirmishDriver::OnClustersCalculated(const std::vector<UnitClusterVo>& clusters) {
    awaitingClusters_ = false;
    std::vector<BaseUnitMono*> statics;
    for (const std::shared_ptr<UnitVo>& vo : unitModel_.AllUnits()) {
        if (vo->unitType == UnitType::STATIC && vo->canBeTargeted) {
            if (auto* unit = ComponentOf<BaseUnitMono>(*vo)) {
                statics.push_back(unit);
            }
        }
    }
    std::vector<CombatUnit*> army;
    ForEachArmyUnit([&](CombatUnit& unit) {
        unit.ClearVicinity();
        unit.AddUnitsToVicinity(statics);
        army.push_back(&unit);
    });
    clusters_ = clusters;
    lastChargeFoundEnemies_ = false;
    for (const UnitClusterVo& cluster : clusters_) {
        lastChargeFoundEnemies_ = lastChargeFoundEnemies_ || cluster.doesHaveAnyAliveSoldiers();
        if (!cluster.soliders) {
            continue;
        }
        for (const ClusterSoldier& member : *cluster.soliders) {
            BaseUnitMono* unit = UnitOf(member);
            for (CombatUnit* soldier : army) {
                soldier->AddUnitToVicinity(unit);
            }
            member.unitVo->canBeTargeted = false;
            if (auto* fighter = dynamic_cast<CombatUnit*>(unit)) {
                fighter->ClearVicinity();
                fighter->AddUnitsToVicinity(army);
                fighter->aiFeatures.prioritizePlayer = true;
            }
        }
    }
    engaged_.reset();
    attackOrderGiven_ = false;
}

void SkirmishDriver::Tick() {
    if (winner_ || awaitingClusters_) {
        return;
    }
    if (!SideStands(kEnemyTeam)) {
        winner_ = kArmyTeam;
        return;
    }
    if (!SideStands(kArmyTeam)) {
        winner_ = kEnemyTeam;
        return;
    }
    if (engaged_ && engaged_->doesHaveAnyAliveSoldiers()) {
        if (!attackOrderGiven_) {
            attackOrderGiven_ = true;
            GiveAttackOrder(*engaged_);
        }
        return;
    }
    // Between clusters the army holds; the next one is attacked on the next frame.
    attackOrderGiven_ = false;
    StopArmy();
    engaged_ = NearestLivingCluster();
    if (!engaged_ && lastChargeFoundEnemies_) {
        Charge();
    }
}

void SkirmishDriver::GiveAttackOrder(const UnitClusterVo& cluster) {
    for (const ClusterSoldier& member : *cluster.soliders) {
        member.unitVo->canBeTargeted = true;
        if (auto* fighter = dynamic_cast<CombatUnit*>(UnitOf(member))) {
            fighter->aiFeatures.prioritizePlayer = false;
            AddFlags(fighter->aiFeatures, kEngaged);
            fighter->AllowAutonomousCombat(true);
        }
    }
    const auto advance = [&](CombatUnit& unit) {
        unit.AllowAutonomousCombat(true);
        unit.unitVo()->canBeTargeted = true;
        AddFlags(unit.aiFeatures, kChase);
    };
    for (const Ref<FootSolider>& soldier : soldiers_) {
        if (Alive(soldier.get())) {
            advance(*soldier);
            soldier->MoveTo(cluster.clusterCenter);
        }
    }
    for (const Ref<TankUnit>& tank : tanks_) {
        if (Alive(tank.get())) {
            advance(*tank);
            tank->MoveTo(cluster.clusterCenter);
        }
    }
}

// The army stops fighting but keeps walking where it was sent.
void SkirmishDriver::StopArmy() {
    ForEachArmyUnit([](CombatUnit& unit) {
        if (Alive(&unit)) {
            unit.AllowAutonomousCombat(false);
            unit.unitVo()->canBeTargeted = false;
        }
    });
}

void SkirmishDriver::CeaseFire() {
    for (const std::shared_ptr<UnitVo>& vo : unitModel_.AllUnits()) {
        if (auto* unit = ComponentOf<CombatUnit>(*vo); Alive(unit)) {
            unit->AllowAutonomousCombat(false);
        }
        if (auto* soldier = ComponentOf<SoldierCore>(*vo); Alive(soldier)) {
            soldier->StopMoveTo(false);
        } else if (auto* vehicle = ComponentOf<VehicleUnit>(*vo); Alive(vehicle)) {
            vehicle->StopMoveTo(false);
        }
    }
}

std::optional<Vector3> SkirmishDriver::ArmyCentre() const {
    Vector3 sum;
    int standing = 0;
    ForEachArmyUnit([&](const CombatUnit& unit) {
        if (Alive(&unit)) {
            sum += unit.transform()->position();
            ++standing;
        }
    });
    if (standing == 0) {
        return std::nullopt;
    }
    return sum / static_cast<float>(standing);
}

// Of two clusters as near, the earlier in the list.
std::optional<UnitClusterVo> SkirmishDriver::NearestLivingCluster() const {
    const std::optional<Vector3> centre = ArmyCentre();
    if (!centre) {
        return std::nullopt;
    }
    std::optional<UnitClusterVo> nearest;
    float best = std::numeric_limits<float>::max();
    for (const UnitClusterVo& cluster : clusters_) {
        if (!cluster.doesHaveAnyAliveSoldiers()) {
            continue;
        }
        const float distance = Vector3::Distance(*centre, cluster.clusterCenter);
        if (distance < best) {
            best = distance;
            nearest = cluster;
        }
    }
    return nearest;
}

bool SkirmishDriver::SideStands(std::int32_t team) const {
    for (const std::shared_ptr<UnitVo>& vo : unitModel_.AllUnits()) {
        if (vo->team == team && vo->isCombatUnit && !vo->unitStatsVo.isDead()) {
            return true;
        }
    }
    return false;
}

// A fallen enemy changes the outline drawn around the enemy's clusters.
void SkirmishDriver::OnUnitDied(const std::shared_ptr<UnitVo>& unit) {
    if (unit != nullptr && unit->team != kArmyTeam) {
        gameplaySignals_.CalculateEnemyClusters.Dispatch();
    }
}

}  // namespace sv
