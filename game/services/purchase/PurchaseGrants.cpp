/*
 * Builds what each product gives, as a PurchaseGrant of two closures: the first changes the
 * models, the second dispatches the signals with a report of what was received. Building a grant
 * changes nothing by itself; the purchase ledger is handed it once the store has answered.
 * ForProduct finds the builder from a store id alone, trying shop packs, then offers, then the
 * fixed products. The pointers a builder captures have to be set before it is called, and
 * different builders need different ones.
 */
#include "game/services/purchase/PurchaseGrants.h"

#include "game/data/meta/ProductStrings.h"
#include "game/data/utils/ClampedCount.h"
#include "game/data/vo/StorageHqBuildingVo.h"

namespace sv {
namespace {

using P = ProductStrings;

// Turns a product into a report pair; the container holds an int, so the amount is brought to 32
// bits through ClampedCount.
std::pair<std::string, std::int32_t> CurrencyPair(const ProductItem& product) {
    return {std::string(Enum<ProductType>::Name(product.Type)),
            ClampedCount<std::int32_t>(product.Amount, "Purchased amount")};
}

}  // namespace

// Both lists are emplaced even when empty, so Received({}, {}) gives two present, empty lists;
// callers rely on this when they append through the optional.
std::shared_ptr<InAppPurchasedReceivedItemContainer> PurchaseGrants::Received(Pairs currencies,
                                                                              Pairs items) {
    auto container = std::make_shared<InAppPurchasedReceivedItemContainer>();
    container->currenciesReceived.emplace(currencies.begin(), currencies.end());
    container->itemsReceived.emplace(items.begin(), items.end());
    return container;
}

PurchaseGrant PurchaseGrants::Nuke() const {
    // The closures copy the pointers and not this, since the PurchaseGrants object may be a local,
    // as in PurchaseExtraTagCommand, and gone before the store answers. The models and signals
    // must outlive the grant.
    return {[model = iapModel, models = modelSignals] {
                model->AddFreeNukes(10, &models->OnFreeNukeConsumableChanged);
                model->Save();
            },
            [iap = iapSignals] {
                iap->OnFreeNukePurchased.Dispatch();
                iap->OnProductPurchased.Dispatch(P::NUKE);
                iap->OnProductPurchasedWithItems.Dispatch(P::NUKE, Received({}, {{P::NUKE, 10}}));
            }};
}

// Needs modelSignals, because AddFreePlanes is given the address of one of its signals; Nuke,
// StarterPack, NoAdsPack and VideoCoupons need it too.
PurchaseGrant PurchaseGrants::Plane() const {
    return {[model = iapModel, models = modelSignals] {
                model->AddFreePlanes(10, &models->OnFreePlaneConsumableChanged);
                model->Save();
            },
            [iap = iapSignals] {
                iap->OnFreePlanePurchased.Dispatch();
                iap->OnProductPurchased.Dispatch(P::PLANE);
                iap->OnProductPurchasedWithItems.Dispatch(P::PLANE,
                                                          Received({}, {{P::PLANE, 10}}));
            }};
}

// The id is passed in because the pack sells under more than one, and the signals have to name the
// one bought. The no-ads flag is set along with the pack's own, and one Save follows all five
// changes.
PurchaseGrant PurchaseGrants::StarterPack(const std::string& id) const {
    return {[model = iapModel, models = modelSignals] {
                model->SetNoAdsPurchased(true);
                model->SetStarterPackPurchased(true);
                model->AddFreeNukes(10, &models->OnFreeNukeConsumableChanged);
                model->AddFreePlanes(10, &models->OnFreePlaneConsumableChanged);
                model->AddVideoCoupons(10, &models->OnVideoCouponConsumableChanged);
                model->Save();
            },
            [id, iap = iapSignals] {
                iap->UpdatedPurchases.Dispatch();
                iap->OnFreeNukePurchased.Dispatch();
                iap->OnFreePlanePurchased.Dispatch();
                iap->OnVideoCouponPurchased.Dispatch();
                iap->OnProductPurchased.Dispatch(id);
                iap->OnProductPurchasedWithItems.Dispatch(
                    id, Received({}, {{"nuke", 10}, {"plane", 10}, {"video_coupon", 10}}));
            }};
}

PurchaseGrant PurchaseGrants::NoAdsPack(const std::string& id) const {
    return {[model = iapModel, models = modelSignals] {
                model->SetNoAdsPurchased(true);
                model->SetNoAdsPackPurchased(true);
                model->AddFreeNukes(10, &models->OnFreeNukeConsumableChanged);
                model->AddFreePlanes(10, &models->OnFreePlaneConsumableChanged);
                model->Save();
            },
            [id, iap = iapSignals] {
                iap->UpdatedPurchases.Dispatch();
                iap->OnFreeNukePurchased.Dispatch();
                iap->OnFreePlanePurchased.Dispatch();
                iap->OnProductPurchased.Dispatch(id);
                iap->OnProductPurchasedWithItems.Dispatch(
                    id, Received({}, {{"nuke", 10}, {"plane", 10}}));
            }};
}

PurchaseGrant PurchaseGrants::NoAds(const std::string& id) const {
    return {[model = iapModel] { model->SetNoAdsPurchased(true); },
            [id, iap = iapSignals] {
                iap->UpdatedPurchases.Dispatch();
                iap->OnProductPurchased.Dispatch(id);
                iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {}));
            }};
}

// The item name is used in the report only, while count goes to both the model and the report. For
// VIDEO_COUPONS_C they are "video_coupon_v3" and 25.
PurchaseGrant PurchaseGrants::VideoCoupons(const std::string& id, std::int32_t count,
                                           const std::string& item) const {
    return {[count, model = iapModel, models = modelSignals] {
                model->AddVideoCoupons(count, &models->OnVideoCouponConsumableChanged);
                model->Save();
            },
            [id, count, item, iap = iapSignals] {
                iap->OnVideoCouponPurchased.Dispatch();
                iap->OnProductPurchased.Dispatch(id);
                const auto received = Received({}, {});
                received->itemsReceived->emplace_back(item, count);
                iap->OnProductPurchasedWithItems.Dispatch(id, received);
            }};
}

// Needs runtimeHqModel. Without a DISPENSER building the live part is skipped and the flag alone
// carries the purchase; the report still says 100 grey tags and one DISPENSER_100_EXTRA_TAG.
PurchaseGrant PurchaseGrants::ExtraTag(const std::string& id) const {
    return {[model = iapModel] { model->SetExtraTagPurchased(true); },
            [id, iap = iapSignals, hq = runtimeHqModel] {
                iap->OnProductPurchased.Dispatch(id);
                iap->OnProductPurchasedWithItems.Dispatch(
                    id, Received({{"DOG_TAG_GREY", 100}}, {{"DISPENSER_100_EXTRA_TAG", 1}}));
                // A level in play gets its tags at once; the next level start applies the flag.
                if (const auto dispenser = hq->GetBuildingByType(BuildingType::DISPENSER)) {
                    dispenser->currencyVo.AddCurrency(CurrencyType::DOG_TAG_GREY, 100,
                                                      CurrencySource::NOT_SPECIFIED);
                }
            }};
}

PurchaseGrant PurchaseGrants::StorageBoost(const std::string& id) const {
    return {[model = iapModel] { model->SetStorageBoostPurchased(true); },
            [id, iap = iapSignals, hq = runtimeHqModel] {
                iap->OnProductPurchased.Dispatch(id);
                iap->OnProductPurchasedWithItems.Dispatch(id, Received({}, {}));
                // The cast gives null both when there is no STORAGE_BOX and when the building is
                // of another class; then the flag is the only effect besides the signals.
                const auto box = std::dynamic_pointer_cast<StorageHqBuildingVo>(
                    hq->GetBuildingByType(BuildingType::STORAGE_BOX));
                if (box) {
                    // Set, not multiplied, so a second run leaves it at 2. It has to precede the
                    // tag exchange, which would otherwise refresh the views with the old capacity.
                    box->extraCapacityMult = 2;
                    // One tag in and out again, so the box's views show the new capacity.
                    box->currencyVo.AddCurrency(CurrencyType::DOG_TAG_GREY, 1,
                                                CurrencySource::NOT_SPECIFIED);
                    box->currencyVo.SpendCurrency(CurrencyType::DOG_TAG_GREY, 1,
                                                  CurrencySource::NOT_SPECIFIED);
                }
            }};
}

// Needs currencyService. Each closure holds its own copy of the product, so the caller's may go
// away while the purchase is under way.
PurchaseGrant PurchaseGrants::ShopPack(const std::string& id, const ProductItem& product) const {
    return {[product, currency = currencyService] { currency->ClaimProduct(product); },
            [id, product, iap = iapSignals] {
                iap->OnProductPurchased.Dispatch(id);
                const auto received = Received({}, {});
                received->currenciesReceived->push_back(CurrencyPair(product));
                iap->OnProductPurchasedWithItems.Dispatch(id, received);
            }};
}

PurchaseGrant PurchaseGrants::ShopOffer(const std::string& id,
                                        std::vector<ProductItem> products) const {
    // One read-only list serves both closures and any copies of them, so the products claimed and
    // those reported are the same.
    auto shared = std::make_shared<const std::vector<ProductItem>>(std::move(products));
    return {[id, products = shared, model = iapModel, currency = currencyService] {
                // The offer is recorded twice: here by the hash of its id, and below as the id
                // itself in PurchasedOffers.
                model->TrySetPurchased(StringHash(id));
                for (const ProductItem& product : *products) {
                    currency->ClaimProduct(product);
                }
                // Bought before anyone hears of it: a listener that rebuilds a shop hides it.
                model->PurchasedOffers().push_back(id);
                model->SavePurchasedOffers();
            },
            [id, products = shared, iap = iapSignals] {
                const auto received = Received({}, {});
                // Each product gets its own pair, with no merging: two of one type with 100 and 50
                // are reported as two pairs, not as 150.
                for (const ProductItem& product : *products) {
                    received->currenciesReceived->push_back(CurrencyPair(product));
                }
                iap->OnProductPurchased.Dispatch(id);
                iap->OnProductPurchasedWithItems.Dispatch(id, received);
            }};
}

// Needs shopDataService. Packs and offers are looked up by the hash of the id; an id found as both
// is treated as a pack.
std::optional<PurchaseGrant> PurchaseGrants::ForProduct(const std::string& id) const {
    if (const std::optional<Product> pack = shopDataService->FindProduct(StringHash(id))) {
        return ShopPack(id, pack->Item());
    }
    if (const std::optional<OfferData> offer = shopDataService->FindOffer(StringHash(id))) {
        return ShopOffer(id, offer->Products);
    }
    return ForFixedProduct(id);
}

std::optional<PurchaseGrant> PurchaseGrants::ForFixedProduct(const std::string& id) const {
    if (id == P::NUKE) {
        return Nuke();
    }
    if (id == P::PLANE) {
        return Plane();
    }
    if (P::IsAnyStarterPackAB(id)) {
        return StarterPack(id);
    }
    if (P::IsAnyNoAdsPackAB(id)) {
        return NoAdsPack(id);
    }
    // The IapId from the shop data's no-ads pack is accepted here too and gives just the flag,
    // unless an earlier test has already matched it.
    if (P::IsAnyNoAdsAB(id) || id == shopDataService->GetNoAdsPack().IapId) {
        return NoAds(id);
    }
    if (id == P::VIDEO_COUPONS_A) {
        return VideoCoupons(id, 5, "video_coupon");
    }
    if (id == P::VIDEO_COUPONS_B || id == P::VIDEO_COUPONS_C) {
        return VideoCoupons(id, id == P::VIDEO_COUPONS_C ? 25 : 15, "video_coupon_v3");
    }
    if (P::IsAnyExtraTagAB(id)) {
        return ExtraTag(id);
    }
    if (P::IsAnyStorageBoostAB(id)) {
        return StorageBoost(id);
    }
    // An unknown id is reported as no grant, and PendingPurchaseHandler then leaves the purchase
    // unfinished.
    return std::nullopt;
}

}  // namespace sv
