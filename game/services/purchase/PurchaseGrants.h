#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/PurchaseLedger.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/services/frontends/InAppPurchasedReceivedItemContainer.h"

namespace sv {

// What each store product gives, over the models a late answer keeps alive (never the command
// that asked). A purchase command fills what it holds and picks its own grant; a purchase the
// store hands again at a start, with no request waiting on it, finds its grant by id.
struct PurchaseGrants {
    std::shared_ptr<IIAPModel> iapModel;
    std::shared_ptr<IAPSignals> iapSignals;
    std::shared_ptr<ModelSignals> modelSignals;
    std::shared_ptr<IRuntimeHqModel> runtimeHqModel;
    std::shared_ptr<ShopDataService> shopDataService;
    std::shared_ptr<CurrencyService> currencyService;

    PurchaseGrant Nuke() const;
    PurchaseGrant Plane() const;
    PurchaseGrant StarterPack(const std::string& id) const;
    PurchaseGrant NoAdsPack(const std::string& id) const;
    PurchaseGrant NoAds(const std::string& id) const;
    // `item` names the coupons in the analytics container.
    PurchaseGrant VideoCoupons(const std::string& id, std::int32_t count,
                               const std::string& item) const;
    PurchaseGrant ExtraTag(const std::string& id) const;
    PurchaseGrant StorageBoost(const std::string& id) const;
    PurchaseGrant ShopPack(const std::string& id, const ProductItem& product) const;
    PurchaseGrant ShopOffer(const std::string& id, std::vector<ProductItem> products) const;

    // The grant of a product id: a shop pack, else an offer of the design data (the way the
    // shop sells them), else a fixed product family; nothing for an id nothing sells.
    std::optional<PurchaseGrant> ForProduct(const std::string& id) const;

    using Pairs = std::initializer_list<std::pair<std::string, std::int32_t>>;
    static std::shared_ptr<InAppPurchasedReceivedItemContainer> Received(Pairs currencies,
                                                                         Pairs items);

private:
    std::optional<PurchaseGrant> ForFixedProduct(const std::string& id) const;
};

}  // namespace sv
