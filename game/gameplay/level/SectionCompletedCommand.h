#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IGameModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeBuildingModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/LevelSignals.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// A section's flag has fallen. Blocked meanwhile, either the level is won (the last section)
// or the base goes on to the next one: the tags left on the ground go to the dispenser, the
// battlefield is cleared and filled with the next section's enemies, the new section is
// saved, and the move's cut-scene starts (it ends in the idle state after this command).
class SectionCompletedCommand : public MVCCommand<> {
public:
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<LevelSignals> levelSignals{this};
    Inject<IGameModel> gameModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeBuildingModel> buildingModel{this};
    Inject<ISaveStore> saveStore{this};

    void Execute() override;

private:
    static void DestroyAdDropBoxes();
    void ClearGroundedTags();
    void LoadNextSection(const LevelVo& level);
};

}  // namespace sv
