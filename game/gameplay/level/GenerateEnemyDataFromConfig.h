#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IEntityDataModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/services/EntityIdSource.h"

namespace sv {

// The enemies of the current section, from the level's layout, and the level's enemy counts:
// per section, and the combat units of this section to kill.
class GenerateEnemyDataFromConfig : public MVCCommand<LevelVo> {
public:
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IEntityDataModel> entityDataModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<EntityIdSource> entityIds{this};

    void Execute(std::shared_ptr<LevelVo> level) override;

    // Per section of the layout, how many placements it holds.
    static std::vector<std::int32_t> CountPerSection(const LevelSetupVo& layout);

private:
    std::shared_ptr<UnitVo> Place(const EnemyPlacement& placement);
};

}  // namespace sv
