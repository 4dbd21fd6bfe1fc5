#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "platform/engine/math/Math.h"

namespace sv {

// Puts the life savers on their stands at the medic tent and every stacked unit on the stand
// point of its slot in its stacking building.
class TeleportStackedUnitsToCorrectPositionsCommand : public MVCCommand<> {
public:
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IRuntimeUnitModel> unitModel{this};

    void Execute() override;

private:
    void PlaceLifeSavers();
    void PlaceStacks();
    // The unit's pose jumps to `point` with its collider off, so nothing pushes it on the way.
    static void Teleport(UnitVo& unit, const Vector3& point);
};

}  // namespace sv
