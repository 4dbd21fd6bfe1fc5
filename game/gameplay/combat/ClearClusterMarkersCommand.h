#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"

namespace sv {

// The section's last enemy fell: the cluster markers go, and the clusters are published
// again without them.
class ClearClusterMarkersCommand : public MVCCommand<> {
public:
    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};

    void Execute() override;
};

}  // namespace sv
