#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"

namespace sv {

// A section change clears the battlefield: every unit but the player's soldier and the life
// savers goes (friendly soldiers and tanks with the enemies), and the medic tent lets go of
// its wounded.
class ClearAllUnitsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> unitModel{this};
    Inject<IRuntimeHqModel> hqModel{this};

    void Execute() override;

private:
    void RemoveUnits();
    void EmptyMedicTent();
};

}  // namespace sv
