#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// A soldier riding the mech fights on his own against every living enemy fighter; run when
// he climbs in and after every fight, whose end took his aim away.
class AllowPlayerCombatOnMechCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};

    void Execute() override;
};

}  // namespace sv
