#pragma once

#include "game/data/signals/ModelSignals.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys the larger pack of video coupons: 15, or 25 at the other price.
class PurchaseVideoCouponsV3Command : public PurchaseCommand {
public:
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
