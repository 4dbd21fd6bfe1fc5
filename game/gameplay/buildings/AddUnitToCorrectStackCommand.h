#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/vo/UnitVo.h"
#include "game/gameplay/buildings/AddUnitToStackCommand.h"

namespace sv {

// First step of placing a new unit: it joins its stack.
class AddUnitToCorrectStackCommand : public MVCCommand<> {
public:
    Inject<UnitVo> unitVo{this};

    void Execute() override { commandBinder->RunCommand<AddUnitToStackCommand>(unitVo.get()); }
};

}  // namespace sv
