#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/services/purchase/PurchaseCommand.h"

namespace sv {

// Buys twice the storage box's capacity; a running level's box grows at once.
class PurchaseStorageBoostCommand : public PurchaseCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};

    void Execute() override;
};

}  // namespace sv
