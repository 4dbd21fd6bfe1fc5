#pragma once

#include <memory>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"
#include "platform/store/IRandom.h"

namespace sv {

// The boss pays as he bleeds: every further tenth of his health lost scatters five yellow
// tags around him, one batch a frame however big the hit. It looks for him a second after it
// starts and ends at once in a section without one; a section change ends it (the next
// section starts its own).
class BossUnitCurrencySpawner : public BaseUpdaterCommand {
public:
    static constexpr float kStartDelay = 1.0f;
    static constexpr float kBatchStep = 0.1f;
    static constexpr int kTagsPerBatch = 5;
    static constexpr float kScatter = 2.0f;
    static constexpr float kTagHeight = 0.1f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IRandom> random{this};

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnRemove() override;

private:
    Routine FindBossWhenDue();
    void DropBatch(const Vector3& around);

    std::shared_ptr<UnitVo> _bossUnit;
    float _currentHealthRatio = 1.0f;
};

}  // namespace sv
