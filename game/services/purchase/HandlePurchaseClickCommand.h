#pragma once

#include <string>

#include "framework/command/MVCCommand.h"
#include "game/data/enums/PurchaseType.h"
#include "game/data/signals/IAPSignals.h"

namespace sv {

// A buy button of the shop, the mini-shop or the equipment screen: offers and packs go to
// their purchase commands.
class HandlePurchaseClickCommand : public MVCCommand<> {
public:
    Inject<std::string> productId{this};
    Inject<PurchaseType> purchaseType{this};
    Inject<IAPSignals> iapSignals{this};

    void Execute() override {
        if (*purchaseType == PurchaseType::Offer) {
            iapSignals->PurchaseShopOffer.Dispatch(*productId);
        } else if (*purchaseType == PurchaseType::Shop) {
            iapSignals->PurchaseShopPack.Dispatch(*productId);
        }
    }
};

}  // namespace sv
