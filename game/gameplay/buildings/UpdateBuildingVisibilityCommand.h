#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IBuildingUnlockHistoryModel.h"
#include "game/data/models/IHqUnlockConfigModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// Recomputes which headquarters buildings show and which are unlocked, from the rank, the
// level index and the levels of their required buildings. A building whose flags changed is
// refreshed, and its first unlock with slots offered is announced, once ever.
class UpdateBuildingVisibilityCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IHqUnlockConfigModel> unlockConfig{this};
    Inject<IBuildingUnlockHistoryModel> unlockHistory{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void Execute() override;

private:
    void Update(const std::shared_ptr<HqBuildingVo>& building,
                const std::vector<std::shared_ptr<HqBuildingVo>>& buildings, std::int32_t rank,
                std::int32_t levelIndex);
};

}  // namespace sv
