#pragma once

#include "game/data/signals/ModelSignals.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys the starter pack: no ads, ten nukes, ten planes and ten video coupons.
class PurchaseStarterPack_Command : public PurchaseCommand {
public:
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
