#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/mounts/BaseMount.h"

namespace sv {

// What a mount's death costs, by kind: a turret hides its ammunition, the level's unlocked
// mech is gone for the level, a building mount must be bought again (the plane is the next
// command's).
class MountKilledCommand : public MVCCommand<> {
public:
    Inject<Ref<BaseMount>> baseMount{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<MountSignals> mountSignals{this};

    void Execute() override;

private:
    void LoseBuildingMount();
};

}  // namespace sv
