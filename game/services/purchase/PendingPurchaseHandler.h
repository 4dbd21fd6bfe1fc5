#pragma once

#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/ShopDataService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// Grants the purchases the store hands again at a start: paid in a run that ended before it
// finished them. A purchase already in the ledger is only finished; one whose id nothing
// sells stays with the store.
class PendingPurchaseHandler : public Injectable {
public:
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ShopDataService> shopDataService{this};
    Inject<CurrencyService> currencyService{this};
    Inject<ISaveStore> saveStore{this};

    void Handle(const PurchaseOutcome& outcome) const;
};

}  // namespace sv
