#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/data/vo/UnitVo.h"

namespace sv {

// The unit joins the end of its kind's stack (a unit already in it keeps its slot); the
// capacity is checked by whoever makes or returns the unit.
class AddUnitToStackCommand : public MVCCommand<UnitVo> {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IUnitStackModel> unitStackModel{this};

    void Execute(std::shared_ptr<UnitVo> unit) override;
};

}  // namespace sv
