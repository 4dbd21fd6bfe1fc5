#pragma once

#include "game/data/signals/ModelSignals.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys ten free planes.
class PurchasePlaneCommand : public PurchaseCommand {
public:
    Inject<ModelSignals> modelSignals{this};

    void Execute() override;
};

}  // namespace sv
