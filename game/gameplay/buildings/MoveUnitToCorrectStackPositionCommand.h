#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/vo/UnitVo.h"
#include "game/gameplay/buildings/MoveUnitToStackPositionCommand.h"

namespace sv {

// Last step of placing a new unit: it walks to its slot.
class MoveUnitToCorrectStackPositionCommand : public MVCCommand<> {
public:
    Inject<UnitVo> unitVo{this};

    void Execute() override {
        commandBinder->RunCommand<MoveUnitToStackPositionCommand>(unitVo.get());
    }
};

}  // namespace sv
