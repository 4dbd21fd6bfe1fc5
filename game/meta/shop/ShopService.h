#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/ShopData.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/GlobalSignals.h"
#include "game/data/signals/IAPSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/meta/items/CurrencyService.h"
#include "game/meta/shop/ShopDataService.h"
#include "game/meta/shop/TimedClaimService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/ioc/CallbackKey.h"
#include "platform/sdk/StoreProduct.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// The shop's logic: the tiles of the shop, the mini-shop and the equipment section; products
// sold for bucks; timed claims; and the purchase-success pop-up after a store purchase of a
// pack or an offer.
class ShopService : public Injectable {
public:
    static constexpr const char* TABLE = "Shop/";
    static constexpr const char* TITLE = "_title";

    Inject<ShopDataService> shopDataService{this};
    Inject<IIAPModel> iapModel{this};
    Inject<IAPSignals> iapSignals{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<CurrencyService> currencyService{this};
    Inject<TimedClaimService> timedClaimService{this};
    Inject<GlobalSignals> globalSignals{this};
    Inject<ISaveStore> saveStore{this};

    ~ShopService() override;

    // Listens for watched rewarded claims and for store purchases.
    void PostConstruct() override;
    void Dispose();

    virtual ShopPanelData GetShopData();
    MiniShopPanelData GetMiniShopData(const std::string& miniShopKey);
    void GetEquipmentSectionOffers(std::vector<SpecialOfferData>& list);
    void GetShopPackViewDatas(std::vector<ShopPackTileData>& list);
    void GetMiniShopOffersAndPacks(const std::string& key, std::vector<ShopPackTileData>& packs,
                                   std::vector<SpecialOfferData>& offers);
    bool AddPack(std::int32_t index, const ShopPackData& pack,
                 const std::vector<StoreProduct>& storeProducts, ShopPackTileData& data);
    SpecialOfferData GetOfferViewData(const OfferData& offer,
                                      const std::vector<StoreProduct>& storeProducts,
                                      ProductItemPlacement placement =
                                          ProductItemPlacement::MiniShopOffer);
    const MiniShopContent* GetMiniShopContent(const std::string& key);

    // Refused, changing nothing, when the balance is below the cost (or the cost is negative);
    // otherwise pays, grants and opens the success pop-up.
    virtual bool TryPurchaseProductWithBucks(std::int64_t cost, const ProductItem& item,
                                             const std::string& placement);
    // True when granted at once (a free claim); a rewarded claim first asks for its ad.
    virtual bool TryClaimTimedProduct(const ProductItem& item, const std::string& placement);

    void OnTimedClaimRewarded(const ProductItem& item);
    void OnProductPurchased(const std::string& id);

private:
    // The tiles of the packs whose products exist, numbered on from the list's end.
    void AddPacks(const std::vector<ShopPackData>& packs,
                  const std::vector<StoreProduct>& storeProducts,
                  std::vector<ShopPackTileData>& list);
    void OpenPurchaseSuccess(std::vector<ProductItem> items);
    bool IsPurchasedOffer(const std::string& id);

    std::optional<ListenerToken> rewardedToken_;
    std::optional<ListenerToken> purchasedToken_;
};

}  // namespace sv
