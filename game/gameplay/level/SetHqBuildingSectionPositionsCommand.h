#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"

namespace sv {

// Moves the base, in its records, to the current section's start: each building keeps its
// offset from the base's origin. A building without an offset takes its placement's instead
// and a saved section beyond the layout is clamped to it, both logged.
class SetHqBuildingSectionPositionsCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> levelDataModel{this};

    void Execute() override;

private:
    Vector3 SectionStart();
    void PlaceWithoutOffset(HqBuildingVo& building, const Vector3& start);
};

}  // namespace sv
