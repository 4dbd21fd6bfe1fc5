/*
 * Builds the data for the shop's panels and carries out bucks purchases and timed claims. Tiles
 * join the design data with store prices, owned offers and the current claim state, so a panel is
 * a snapshot of the moment it was asked for. Bucks purchases and free claims grant within the
 * call. A rewarded claim instead goes out as a signal and is granted in the listener set up by
 * PostConstruct. A second listener reacts to store purchases and opens the success pop-up.
 */
#include "game/meta/shop/ShopService.h"

#include <algorithm>

#include "game/data/enums/UpdateVisualEventType.h"
#include "game/data/ext/ProductExtensions.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "game/data/utils/ClampedCount.h"
#include "game/services/frontends/TarnAnalyticsWrapper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/LocalizationManager.h"

namespace sv {

namespace {

bool IsTimedClaim(TransactionType transaction) {
    return transaction == TransactionType::Free || transaction == TransactionType::RewardedAd;
}

}  // namespace

// Both listeners capture this object, so they have to be removed before it is gone.
ShopService::~ShopService() { Dispose(); }

void ShopService::PostConstruct() {
    // The tokens are the handles for removing these listeners. Call this once per Dispose: a
    // second call would overwrite them, and the first pair of listeners could no longer be
    // removed.
    rewardedToken_ = globalSignals->RewardedTimedClaimSuccess.AddListener(
        [this](const ProductItem& item) { OnTimedClaimRewarded(item); });
    purchasedToken_ = iapSignals->OnProductPurchased.AddListener(
        [this](const std::string& id) { OnProductPurchased(id); });
}

void ShopService::Dispose() {
    // Resetting the token makes a repeated call harmless, which matters because the destructor
    // calls Dispose again after an explicit one.
    if (rewardedToken_ && globalSignals.get()) {
        globalSignals->RewardedTimedClaimSuccess.RemoveListener(*rewardedToken_);
        rewardedToken_.reset();
    }
    if (purchasedToken_ && iapSignals.get()) {
        iapSignals->OnProductPurchased.RemoveListener(*purchasedToken_);
        purchasedToken_.reset();
    }
}

ShopPanelData ShopService::GetShopData() {
    ShopPanelData data;
    GetShopPackViewDatas(data.ShopPackDatas);
    shopDataService->GetHardcodedOfferViewDatas(data.TopOffers, data.BottomOffers);
    data.ShowRemoveAds = !iapModel->HasNoAdsPurchased();
    // The balance is counted in 64 bits but shown in 32, so a larger one is clamped for display;
    // the model's own balance is unchanged.
    data.BucksCount = ClampedCount<std::int32_t>(iapModel->GetBucks(), "Shown bucks");
    data.VideoTicketCount = iapModel->GetVideoCouponCount();
    return data;
}

void ShopService::GetShopPackViewDatas(std::vector<ShopPackTileData>& list) {
    AddPacks(shopDataService->GetShopPacks(), iapModel->GetProductData(), list);
}

void ShopService::AddPacks(const std::vector<ShopPackData>& packs,
                           const std::vector<StoreProduct>& storeProducts,
                           std::vector<ShopPackTileData>& list) {
    // For a list that already holds 3 tiles and packs A, B and C, where B has no product, A gets
    // index 3 and C gets index 4.
    for (const ShopPackData& pack : packs) {
        ShopPackTileData tile;
        // A pack whose product is missing is skipped and takes no index.
        if (AddPack(static_cast<std::int32_t>(list.size()), pack, storeProducts, tile)) {
            list.push_back(std::move(tile));
        }
    }
}

bool ShopService::AddPack(std::int32_t index, const ShopPackData& pack,
                          const std::vector<StoreProduct>& storeProducts, ShopPackTileData& data) {
    const std::optional<Product> product = shopDataService->FindProduct(pack);
    if (!product) {
        // Returns before touching the caller's tile.
        return false;
    }
    // Clears whatever a reused tile held, so a pack that is not a timed claim keeps default claim
    // fields.
    data = {};
    data.Index = index;
    data.IapId = pack.IapId;
    data.Product = product->Item();
    data.TransactionType = product->Transaction;
    // A pack without a store id has no store record to look up, so it takes the fixed text
    // directly.
    data.Price = pack.IapId.empty() ? "Buy"
                                    : ShopDataService::GetPrice(storeProducts, StringHash(pack.IapId));
    data.IconTarget = product->IconTarget;
    data.Cost = product->Cost;
    // Claim state is asked for by the item, not by the pack, so two packs with equal items ask the
    // same question.
    if (IsTimedClaim(product->Transaction)) {
        data.RefreshTime = timedClaimService->GetRefreshTime(data.Product);
        data.UsesLeft = timedClaimService->GetClaimsLeft(data.Product, product->Transaction);
        data.CanClaim = timedClaimService->CanClaim(data.Product);
        data.MaxUses = TimedClaimService::GetTimedClaimDefaultValue(data.Product,
                                                                    product->Transaction);
    }
    return true;
}

MiniShopPanelData ShopService::GetMiniShopData(const std::string& miniShopKey) {
    MiniShopPanelData data;
    GetMiniShopOffersAndPacks(miniShopKey, data.ShopPackDatas, data.OfferDatas);
    // The key "tired_of_ads" gives the term "Shop/tired_of_ads_title". An unknown key still yields
    // a panel, with no tiles.
    data.Title = LocalizationManager::GetTranslation(std::string(TABLE) + miniShopKey + TITLE);
    data.ShowRemoveAds = !iapModel->HasNoAdsPurchased();
    data.BucksCount = ClampedCount<std::int32_t>(iapModel->GetBucks(), "Shown bucks");
    return data;
}

const MiniShopContent* ShopService::GetMiniShopContent(const std::string& key) {
    return shopDataService->GetMiniShopContent(StringHash(key));
}

void ShopService::GetMiniShopOffersAndPacks(const std::string& key,
                                            std::vector<ShopPackTileData>& packs,
                                            std::vector<SpecialOfferData>& offers) {
    const MiniShopContent* content = GetMiniShopContent(key);
    if (content == nullptr) {
        return;
    }
    // Fetched once and shared, so packs and offers take their prices from the same set of records.
    const std::vector<StoreProduct> storeProducts = iapModel->GetProductData();
    AddPacks(content->ShopPacks, storeProducts, packs);
    for (const OfferData& offer : content->OfferDatas) {
        if (!IsPurchasedOffer(offer.IapId)) {
            offers.push_back(GetOfferViewData(offer, storeProducts));
        }
    }
}

void ShopService::GetEquipmentSectionOffers(std::vector<SpecialOfferData>& list) {
    const std::vector<StoreProduct> storeProducts = iapModel->GetProductData();
    std::vector<OfferData> offers;
    shopDataService->GetEquipmentOfferDatas(offers);
    for (const OfferData& offer : offers) {
        if (!IsPurchasedOffer(offer.IapId)) {
            // No placement is passed, so equipment offers use the default, MiniShopOffer, as
            // mini-shop offers do.
            list.push_back(GetOfferViewData(offer, storeProducts));
        }
    }
}

SpecialOfferData ShopService::GetOfferViewData(const OfferData& offer,
                                               const std::vector<StoreProduct>& storeProducts,
                                               ProductItemPlacement placement) {
    // The values are matched to the struct's fields by position, so their order has to follow its
    // declaration.
    return {offer.IapId, offer.Prefab,
            ShopDataService::GetPrice(storeProducts, StringHash(offer.IapId)), offer.Products,
            placement};
}

bool ShopService::IsPurchasedOffer(const std::string& id) {
    const std::vector<std::string>& purchased = iapModel->PurchasedOffers();
    return std::find(purchased.begin(), purchased.end(), id) != purchased.end();
}

bool ShopService::TryPurchaseProductWithBucks(std::int64_t cost, const ProductItem& item,
                                              const std::string& placement) {
    // A negative cost would turn the payment below into a gain of bucks. A cost equal to the
    // balance is allowed and leaves 0; a cost of 0 passes as well.
    if (cost < 0 || iapModel->GetBucks() < cost) {
        return false;
    }
    {
        // Paid and granted in one save point: a crash between the two loses neither.
        ISaveStore::Transaction transaction = saveStore->BeginTransaction();
        iapModel->AddBucks(-cost, &modelSignals->OnBucksConsumableChanged);
        iapModel->Save();
        // ClaimProduct saves the purchase model again after the grant; the open transaction is
        // what joins that save to the payment's.
        currencyService->ClaimProduct(item);
        transaction.Commit();
    }
    // The pop-up opens after the commit, once the transaction object is gone, so opening it is not
    // part of the saved change.
    OpenPurchaseSuccess({item});
    TarnAnalyticsWrapper::EconomyEvent(
        ProductExtensions::Product(item),
        ProductExtensions::Bucks(ClampedCount<std::int32_t>(cost, "Spent bucks")), placement, "",
        "");
    return true;
}

bool ShopService::TryClaimTimedProduct(const ProductItem& item, const std::string& placement) {
    if (!timedClaimService->CanClaim(item)) {
        Debug::LogError("Can't claim yet");
        return false;
    }
    const std::optional<Product> product = shopDataService->FindTimedClaimProduct(item);
    if (!product) {
        Debug::LogError("Couldn't find Product");
        return false;
    }
    if (product->Transaction == TransactionType::RewardedAd) {
        // The false returned here does not mean refusal. The item travels with the signal, and the
        // grant follows in OnTimedClaimRewarded when RewardedTimedClaimSuccess brings an item
        // back.
        globalSignals->RewardedTimedClaim.Dispatch(item);
        return false;
    }
    currencyService->ClaimProduct(item);
    // FindTimedClaimProduct returns just free or rewarded products, and the rewarded ones have
    // left above, so the transaction here is Free.
    timedClaimService->SetTimedClaim(item, TransactionType::Free);
    OpenPurchaseSuccess({item});
    TarnAnalyticsWrapper::EconomyEvent(ProductExtensions::Product(item), {}, placement, "", "");
    return true;
}

void ShopService::OnTimedClaimRewarded(const ProductItem& item) {
    // The signal carries just the item, so its product is looked up again to learn which
    // transaction to record.
    const std::optional<Product> product = shopDataService->FindTimedClaimProduct(item);
    if (!product) {
        Debug::LogError("Couldn't find Product");
        return;
    }
    // The ad may have run past the window's last use, or been answered twice.
    if (!timedClaimService->CanClaim(item)) {
        Debug::LogError("Can't claim yet");
        return;
    }
    currencyService->ClaimProduct(item);
    OpenPurchaseSuccess({item});
    // The use is recorded before UpdateVisuals goes out, so listeners that read the claim state
    // see this claim counted.
    timedClaimService->SetTimedClaim(item, product->Transaction);
    globalSignals->UpdateVisuals.Dispatch(UpdateVisualEventType::TimedClaim);
}

void ShopService::OnProductPurchased(const std::string& id) {
    // Nothing is granted here; this just chooses what the pop-up shows. Packs are tried before
    // offers, and an id found in neither opens nothing.
    if (const std::optional<Product> product = shopDataService->FindProduct(StringHash(id))) {
        OpenPurchaseSuccess({product->Item()});
    } else if (const std::optional<OfferData> offer = shopDataService->FindOffer(StringHash(id))) {
        OpenPurchaseSuccess(offer->Products);
    }
}

void ShopService::OpenPurchaseSuccess(std::vector<ProductItem> items) {
    // The list is taken by value so that it can be moved on to the screen without another copy.
    ScreenSignalsExt::Open(*screenSignals, UniversalScreens::PurchaseSuccess, std::move(items));
}

}  // namespace sv
