/*
 * Forwards the product id to the store layer and relays the outcome as a success flag and a
 * product.
 */
#include "game/services/purchase/PurchaseLayerBuyCommand.h"

#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void PurchaseLayerBuyCommand::Execute() {
    // The callback is copied, so the answer does not depend on this command still existing.
    Sdk::purchases().Buy(*productId, [answer = *onPurchased](const PurchaseOutcome& outcome) {
        if (answer) {
            answer(outcome.success(), outcome.product);
        }
    });
}

}  // namespace sv
