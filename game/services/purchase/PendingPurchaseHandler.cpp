/*
 * Settles a successful purchase that the store hands over again. The ledger is asked first, then
 * the product id is turned into a grant, and the ledger processes purchase and grant together; a
 * failed outcome changes nothing.
 */
#include "game/services/purchase/PendingPurchaseHandler.h"

#include "game/meta/shop/PurchaseLedger.h"
#include "game/services/purchase/PurchaseGrants.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void PendingPurchaseHandler::Handle(const PurchaseOutcome& outcome) const {
    if (!outcome.success()) {
        return;
    }
    const StoreProduct& purchase = outcome.product;
    const PurchaseLedger ledger(saveStore.get(), Sdk::purchases());
    if (ledger.Contains(purchase.transactionId)) {
        // Already in the ledger: processing it again could pay out twice, so the store is only
        // told to finish it.
        Sdk::purchases().FinishTransaction(purchase.transactionId);
        return;
    }
    // All six are filled, since the id may lead to any of the grant builders.
    const PurchaseGrants grants{iapModel.get(),      iapSignals.get(),      modelSignals.get(),
                                runtimeHqModel.get(), shopDataService.get(), currencyService.get()};
    const std::optional<PurchaseGrant> grant = grants.ForProduct(purchase.id);
    if (!grant) {
        Debug::LogError("Purchase \"" + purchase.id + "\" (" + purchase.transactionId +
                        ") names no product the game sells; it stays with the store");
        return;
    }
    Debug::Log("Purchase \"" + purchase.id + "\" (" + purchase.transactionId +
               ") handed again by the store");
    ledger.Process(purchase, *grant);
}

}  // namespace sv
