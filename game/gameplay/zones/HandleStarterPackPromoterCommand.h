#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// Walking into the starter-pack promoter's area opens the shop section.
class HandleStarterPackPromoterCommand : public BaseOnPlayerInteractableCommand {
public:
    Inject<ScreenSignals> screenSignals{this};

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& /*zone*/) override {}
};

}  // namespace sv
