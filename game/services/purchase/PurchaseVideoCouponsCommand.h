#pragma once

#include "game/data/signals/ModelSignals.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys five video coupons.
class PurchaseVideoCouponsCommand : public PurchaseCommand {
public:
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
