#pragma once

#include <memory>

#include "game/gameplay/combat/BossSectionUpdater.h"
#include "platform/store/IRandom.h"

namespace sv {

// The boss pays as he bleeds: every further tenth of his health lost scatters five yellow
// tags around him, one batch a frame however big the hit. A dead boss pays no more (his
// health no longer falls).
class BossUnitCurrencySpawner : public BossSectionUpdater {
public:
    static constexpr float kBatchStep = 0.1f;
    static constexpr int kTagsPerBatch = 5;
    static constexpr float kScatter = 2.0f;
    static constexpr float kTagHeight = 0.1f;
    static constexpr float kTagFlightSeconds = 1.0f;

    Inject<IRandom> random{this};

protected:
    void OnBossFound(const std::shared_ptr<UnitVo>& boss) override;
    void OnUpdate() override;

private:
    void DropBatch(const Vector3& around);

    std::shared_ptr<UnitVo> _bossUnit;
    float _currentHealthRatio = 1.0f;
};

}  // namespace sv
