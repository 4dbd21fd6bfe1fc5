#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IHqPriceConfigModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// The developer console's level switch: the rank area is aligned with the level before the
// asked one, the base is priced again, and the level is won so that its success chain lands
// the player on the asked level (index 0: the first level afresh). Not on a boss level.
class DebugSwitchLevelCommand : public MVCCommand<> {
public:
    Inject<std::int32_t> levelIndex{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IHqPriceConfigModel> priceConfig{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;

private:
    void SetIndices(std::int32_t current, std::int32_t load);
    void PriceEveryBuilding();
};

}  // namespace sv
