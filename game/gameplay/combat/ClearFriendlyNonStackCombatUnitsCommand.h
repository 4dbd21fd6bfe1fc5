#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"

namespace sv {

// Takes off the battlefield every friendly unit that stands in no stack, but for the player,
// the stretcher bearers and the wounded waiting for them.
class ClearFriendlyNonStackCombatUnitsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<IUnitStackModel> unitStackModel{this};

    void Execute() override;

private:
    bool IsStray(const UnitVo& unit) const;
};

}  // namespace sv
