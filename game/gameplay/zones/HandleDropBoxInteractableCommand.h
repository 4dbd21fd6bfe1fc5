#pragma once

#include <vector>

#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/entities/buildings/DropBoxBuildingMono.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

class DropBoxBuildingMono;

// Free crates (no offer on them) open once landed and the soldier is within reach.
class HandleDropBoxInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float kOpenWithin = 5.0f;

    Inject<GameplaySignals> gameplaySignals{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    std::vector<Ref<DropBoxBuildingMono>> currentDropBoxes;
};

// The crate's analytics item event and its behaviour behind a zone.
DropBoxBuildingMono* CrateBehind(IInteractable& zone);
void ReportCrateInteract(AnalyticsSignals& analytics, const DropBoxBuildingMono& crate);

}  // namespace sv
