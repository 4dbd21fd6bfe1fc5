#pragma once

#include <memory>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/Routine.h"

namespace sv {

// The rank-up celebration: the soldier glows, the rank-up screen opens 0.75 s later and the
// player gets his control back 3 s after the start, both in real time (the screen may pause
// the game). The command ends at once; the celebration runs on the level's update provider.
class PlayRankUpgradeAnimationsCommand : public MVCCommand<> {
public:
    static constexpr float kScreenAfterRealSeconds = 0.75f;
    static constexpr float kControlBackAfterRealSeconds = 3.0f;

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IUpdateProvider> updateProvider{this};

    void Execute() override;

private:
    static Routine Celebrate(std::shared_ptr<ScreenSignals> screens,
                             std::shared_ptr<GameplaySignals> gameplay);
};

}  // namespace sv
