#pragma once

#include <array>

#include "game/gameplay/combat/BossSectionUpdater.h"
#include "game/gameplay/combat/UnitHandle.h"

namespace sv {

class BossSolider;

// Outside the fights the section's boss patrols three points behind its enemy flag, and each
// fight's start resets his shock-wave timer. Without a flag he neither patrols nor has his
// timer reset.
class BossUpdater : public BossSectionUpdater {
public:
    static constexpr float kArrivedWithin = 1.0f;

    // The patrol points behind a flag at `flag`.
    static std::array<Vector3, 3> PatrolPointsBehind(const Vector3& flag);

protected:
    void OnBossFound(const std::shared_ptr<UnitVo>& boss) override;
    void OnUpdate() override;
    void OnRemove() override;

private:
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
