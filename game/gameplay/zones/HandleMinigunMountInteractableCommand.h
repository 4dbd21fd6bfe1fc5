#pragma once

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// Walking into an unmanned, standing turret mans it: whatever he rode is left behind and
// taken out of the level (a mech keeps its health for the next ride).
class HandleMinigunMountInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<MountSignals> mountSignals{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

protected:
    void OnInteractableEnter(IInteractable& zone) override;

private:
    void LeaveCurrentMount(PlayerSoldier& soldier);
};

}  // namespace sv
