#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/enums/WeaponType.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ProjectileSignals.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

// One unit's death, `frame` frames after the skirmish began.
struct SkirmishDeath {
    std::int64_t frame = 0;
    std::string unitId;
    std::int32_t team = 0;

    friend bool operator==(const SkirmishDeath&, const SkirmishDeath&) = default;
};

// What a skirmish did, as its signals told it: two runs with one seed give equal traces.
struct SkirmishTrace {
    std::vector<SkirmishDeath> deaths;
    std::int64_t shotsSpawned = 0;
    std::int64_t shotsResolved = 0;
    // Attack orders the fight gave, one per cluster engaged.
    std::int32_t attackOrders = 0;
    // What the fight reported at its end: dead on each side, and whether the army won.
    std::int32_t deadArmyUnits = 0;
    std::int32_t deadEnemyUnits = 0;
    bool fightReported = false;

    std::int64_t lastDeathFrame() const { return deaths.empty() ? 0 : deaths.back().frame; }
    friend bool operator==(const SkirmishTrace&, const SkirmishTrace&) = default;
};

// Writes the trace from the level's signals: each relayed death, each shot leaving a muzzle
// and each one landing, each attack order and the fight's closing statistics.
class SkirmishRecorder : public std::enable_shared_from_this<SkirmishRecorder> {
public:
    SkirmishRecorder(GameplaySignals& gameplaySignals, ProjectileSignals& projectileSignals);
    ~SkirmishRecorder();
    SkirmishRecorder(const SkirmishRecorder&) = delete;
    SkirmishRecorder& operator=(const SkirmishRecorder&) = delete;

    // Frames count from now; the recorder must be held by a shared_ptr by then.
    void Start();
    const SkirmishTrace& trace() const { return trace_; }

private:
    void OnUnitDied(const std::shared_ptr<UnitVo>& unit);
    void OnProjectileSpawned(const std::shared_ptr<Vector3>& muzzle, WeaponType weapon);
    void OnProjectileHit(const std::shared_ptr<Vector3>& landing, WeaponType weapon);
    void OnAttackOrder(const UnitClusterVo& cluster);
    void OnCombatStatistics(const CombatStatisticsArgs& statistics);

    GameplaySignals& gameplaySignals_;
    ProjectileSignals& projectileSignals_;
    std::int64_t startFrame_ = 0;
    SkirmishTrace trace_;
};

}  // namespace sv
