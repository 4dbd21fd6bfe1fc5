#pragma once

#include <memory>

#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// Base of the boss's two level-long commands: each looks for the section's boss a second
// after it starts and ends at once in a section without one; the section's end ends it too
// (the next section starts its own), so one of each runs per section.
class BossSectionUpdater : public BaseUpdaterCommand {
public:
    static constexpr float kStartDelay = 1.0f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    // The boss's record, a second in; a derived command may still Remove itself here.
    virtual void OnBossFound(const std::shared_ptr<UnitVo>& boss) = 0;

private:
    Routine FindBossWhenDue();
};

}  // namespace sv
