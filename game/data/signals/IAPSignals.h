/*
 * Carries store purchases as 24 signals, from the click through the request to the grant.
 * OnBuyProduct is the only one with a callback, so its sender learns the outcome directly; other
 * code hears of a completed purchase through OnProductPurchased or, with the items received,
 * OnProductPurchasedWithItems. The table below the class repeats each signal with its name, for
 * ForEachSignal to walk.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/data/enums/PurchaseType.h"
#include "game/services/frontends/InAppPurchasedReceivedItemContainer.h"
#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

// Store purchases: clicks, requests to the purchase layer and what they granted.
class IAPSignals {
public:
    // The purchase layer has started.
    Signal<> Initialized;
    // A buy button: the product id and where it was clicked.
    Signal<std::string, PurchaseType> OnPurchaseClick;
    Signal<> UpdatedPurchases;
    Signal<> RestorePurchasesOnIos;
    // Hands over all the products in one list, so a handler has to loop over it and cope with an
    // empty one.
    Signal<std::vector<StoreProduct>> HandleRestoredPurchaseData;
    // Takes a string where PurchaseNoAdsPack takes nothing, so the two need handlers of different
    // shape.
    Signal<std::string> PurchaseNoAds;
    Signal<> PurchaseNoAdsPack;
    Signal<> PurchaseStarterPack;
    Signal<> PurchaseNuke;
    Signal<> PurchasePlane;
    Signal<> PurchaseExtraTag;
    Signal<> PurchaseVideoCoupons;
    Signal<> PurchaseVideoCouponsV3;
    Signal<> PurchaseStorageBoost;
    Signal<std::string> PurchaseShopOffer;
    Signal<std::string> PurchaseShopPack;
    Signal<> OnFreeNukePurchased;
    Signal<> OnFreePlanePurchased;
    Signal<> OnVideoCouponPurchased;
    // A purchase completed and was granted.
    Signal<std::string> OnProductPurchased;
    // The purchase-success window was closed.
    Signal<> AfterPurchaseSuccess;
    // Separate from OnProductPurchased, which carries only the string; code that has to show or
    // count what was received needs this one.
    Signal<std::string, InAppPurchasedReceivedItemContainer> OnProductPurchasedWithItems;
    // The store's prices are known.
    Signal<> OnPurchaseManagerInit;
    // Asks the purchase layer to buy a product id; it calls back once, when the purchase ends.
    Signal<std::string, std::function<void(bool, StoreProduct)>> OnBuyProduct;
};

template <>
struct SignalGroupFields<IAPSignals> {
    using G = IAPSignals;
    // Puts the group in front of the signal's parameters, so F<> stands for a signal without
    // arguments and F<std::string> for one with a string.
    template <class... A>
    using F = SignalField<G, A...>;

    // The parameters are spelled out again here on purpose: if OnPurchaseClick lost its
    // PurchaseType, its entry would no longer convert and the build would stop at this table.
    static constexpr std::tuple fields{
        F<>{"Initialized", &G::Initialized},
        F<std::string, PurchaseType>{"OnPurchaseClick", &G::OnPurchaseClick},
        F<>{"UpdatedPurchases", &G::UpdatedPurchases},
        F<>{"RestorePurchasesOnIos", &G::RestorePurchasesOnIos},
        F<std::vector<StoreProduct>>{"HandleRestoredPurchaseData", &G::HandleRestoredPurchaseData},
        F<std::string>{"PurchaseNoAds", &G::PurchaseNoAds},
        F<>{"PurchaseNoAdsPack", &G::PurchaseNoAdsPack},
        F<>{"PurchaseStarterPack", &G::PurchaseStarterPack},
        F<>{"PurchaseNuke", &G::PurchaseNuke},
        F<>{"PurchasePlane", &G::PurchasePlane},
        F<>{"PurchaseExtraTag", &G::PurchaseExtraTag},
        F<>{"PurchaseVideoCoupons", &G::PurchaseVideoCoupons},
        F<>{"PurchaseVideoCouponsV3", &G::PurchaseVideoCouponsV3},
        F<>{"PurchaseStorageBoost", &G::PurchaseStorageBoost},
        F<std::string>{"PurchaseShopOffer", &G::PurchaseShopOffer},
        F<std::string>{"PurchaseShopPack", &G::PurchaseShopPack},
        F<>{"OnFreeNukePurchased", &G::OnFreeNukePurchased},
        F<>{"OnFreePlanePurchased", &G::OnFreePlanePurchased},
        F<>{"OnVideoCouponPurchased", &G::OnVideoCouponPurchased},
        F<std::string>{"OnProductPurchased", &G::OnProductPurchased},
        F<>{"AfterPurchaseSuccess", &G::AfterPurchaseSuccess},
        F<std::string, InAppPurchasedReceivedItemContainer>{"OnProductPurchasedWithItems",
                                                            &G::OnProductPurchasedWithItems},
        F<>{"OnPurchaseManagerInit", &G::OnPurchaseManagerInit},
        F<std::string, std::function<void(bool, StoreProduct)>>{"OnBuyProduct", &G::OnBuyProduct},
    };
};

// Counts table entries, not members, so adding or removing a signal means changing this number
// too.
static_assert(SignalCount<IAPSignals>() == 24);
static_assert(FieldsCoverGroup<IAPSignals>());

}  // namespace sv
