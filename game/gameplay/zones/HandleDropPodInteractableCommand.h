#pragma once

#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"
#include "game/gameplay/zones/HeldButton.h"

namespace sv {

class DropPodBuildingMono;

// The drop pod's button, held or tapped, asks for its rewarded mech once; standing in its zone
// holds the pod's countdown.
class HandleDropPodInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    static DropPodBuildingMono* PodBehind(IInteractable& zone);

    Ref<DropPodBuildingMono> dropPodBuildingMono;
    HeldButton button_;
};

}  // namespace sv
