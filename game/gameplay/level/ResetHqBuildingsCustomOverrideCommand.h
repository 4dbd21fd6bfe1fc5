#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "platform/store/IPlayerPrefs.h"

namespace sv {

// A won level: the airport and the nuke silo set their per-level values again next level,
// and the dispenser's wallet empties, as does the rank area's outside a boss level.
class ResetHqBuildingsCustomOverrideCommand : public MVCCommand<> {
public:
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IPlayerPrefs> playerPrefs{this};

    void Execute() override;

private:
    void EmptyWallet(BuildingType type);
};

}  // namespace sv
