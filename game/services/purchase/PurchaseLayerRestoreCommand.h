#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/signals/IAPSignals.h"

namespace sv {

// Asks the store for the products the player owns; they come back later as restored purchase
// data.
class PurchaseLayerRestoreCommand : public MVCCommand<> {
public:
    Inject<IAPSignals> iapSignals{this};

    void Execute() override;
};

}  // namespace sv
