#pragma once

#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/HeldButton.h"

namespace sv {

class DropBoxBuildingMono;

// A crate with an offer: its button, held or tapped, asks for the rewarded opening once.
class HandleDropBoxInteractableCommand_B : public BaseOnPlayerInteractableCommand {
public:
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    Ref<DropBoxBuildingMono> dropBoxBuildingMono;
    HeldButton button_;
};

}  // namespace sv
