#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

// A stacked unit walks to its slot of its stacking area, holding its own fights until the
// next charge.
class MoveUnitToStackPositionCommand : public MVCCommand<UnitVo> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IUnitStackModel> unitStackModel{this};

    void Execute(std::shared_ptr<UnitVo> unit) override;
};

}  // namespace sv
