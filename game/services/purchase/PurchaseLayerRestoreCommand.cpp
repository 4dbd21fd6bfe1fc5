#include "game/services/purchase/PurchaseLayerRestoreCommand.h"

#include <memory>
#include <vector>

#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void PurchaseLayerRestoreCommand::Execute() {
    // The signals outlive any one command; the answer keeps them alive.
    Sdk::purchases().RestorePurchases(
        [signals = iapSignals.get()](const std::vector<StoreProduct>& restored) {
            signals->HandleRestoredPurchaseData.Dispatch(restored);
        });
}

}  // namespace sv
