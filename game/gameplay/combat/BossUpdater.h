#pragma once

#include <array>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/combat/UnitHandle.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

class BossSolider;

// Outside the fights the section's boss patrols three points behind its enemy flag, and each
// fight's start resets his shock-wave timer. It looks for him a second after it starts and
// ends at once in a section without one; a section change ends it (the next section starts
// its own).
class BossUpdater : public BaseUpdaterCommand {
public:
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kArrivedWithin = 1.0f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    // The patrol points behind a flag at `flag`.
    static std::array<Vector3, 3> PatrolPointsBehind(const Vector3& flag);

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    Routine FindBossWhenDue();
    // The boss's next patrol point as he reaches his current one.
    void Patrol(BossSolider& boss);
    void OnCombatStarted();

    UnitHandle<BossSolider> _bossUnit;
    Ref<GameObject> _flagReferencePoint;
    std::int32_t _nextWaypointIndex = 0;
    std::array<Vector3, 3> _wps{};
    bool hooked_ = false;
};

}  // namespace sv
