#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys a hundred extra grey tags for every level; a running level gets them in its dispenser at
// once.
class PurchaseExtraTagCommand : public PurchaseCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};

    void Execute() override;
};

}  // namespace sv
