/*
 * Carries one real-money purchase from request to answer. A command builds a grant from Grants()
 * and hands it to Buy, which sets the in-progress mark and dispatches the request; the answer
 * passes the grant to the ledger and clears the mark.
 */
#include "game/services/purchase/PurchaseCommand.h"

#include "game/meta/shop/PurchaseLedger.h"
#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/Debug.h"
#include "platform/sdk/Sdk.h"

namespace sv {

int PurchaseCommand::PricingGroup() {
    return pricingGroupSource ? pricingGroupSource() : ServicesKit::GetGroupForABTest("pricing");
}

PurchaseGrants PurchaseCommand::Grants() const {
    // The other pointers are not filled here: a command has to set those its grant builder
    // captures.
    PurchaseGrants grants;
    grants.iapModel = iapModel.get();
    grants.iapSignals = iapSignals.get();
    return grants;
}

void PurchaseCommand::Buy(const std::string& productId, PurchaseGrant grant) const {
    // One purchase at a time: a second answer would otherwise end the first one's mark.
    if (iapModel->IsLastPurchaseInProgress()) {
        Debug::LogError("Purchase refused: another purchase is in progress (" + productId + ")");
        return;
    }
    // Set before the dispatch, so that an answer arriving during it still clears the mark last.
    iapModel->SetLastPurchaseInProgress(true);
    // Captures the two pointers and the grant but not this, as the command may be over when the
    // answer comes.
    iapSignals->OnBuyProduct.Dispatch(
        productId, [model = iapModel.get(), store = saveStore.get(), grant = std::move(grant)](
                       bool success, const StoreProduct& purchase) {
            if (success) {
                PurchaseLedger(store, Sdk::purchases()).Process(purchase, grant);
            }
            model->SetLastPurchaseInProgress(false);
        });
}

}  // namespace sv
