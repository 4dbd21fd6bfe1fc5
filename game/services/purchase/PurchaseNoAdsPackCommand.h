#pragma once

#include "game/data/signals/ModelSignals.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys the no-ads pack: no ads, ten nukes and ten planes.
class PurchaseNoAdsPackCommand : public PurchaseCommand {
public:
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
