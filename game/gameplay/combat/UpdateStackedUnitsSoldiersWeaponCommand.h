#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// A new ammunition level re-arms the soldiers standing in the soldier stack: each refreshes
// its weapon and look.
class UpdateStackedUnitsSoldiersWeaponCommand : public MVCCommand<> {
public:
    Inject<HqBuildingVo> hqBuildingVo{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
