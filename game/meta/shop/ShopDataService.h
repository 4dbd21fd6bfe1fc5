#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/meta/ProductItem.h"
#include "game/data/meta/ShopData.h"
#include "game/data/meta/ShopPanelData.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/utils/StringHash.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

// The shop's design data: packs, the product catalogue, the special offers, the mini-shops and
// the equipment section's offers. Each file is read on first use and kept for the run; a file
// that is missing or broken is reported once, with its field path, and counts as empty.
class ShopDataService : public Injectable {
public:
    static constexpr const char* SHOPDATA_CONFIG_PATH = "Data/Config/shop_data";
    static constexpr const char* PRODUCTDATA_CONFIG_PATH = "Data/Config/product_data";
    static constexpr const char* HARDCODED_OFFER_PATH = "Data/Config/hardcoded_offer_data";
    static constexpr const char* MINI_SHOP_CONFIG_PATH = "Data/Config/mini_shop_data";
    static constexpr const char* EQUIPMENT_OFFER_CONFIG_PATH =
        "Data/Config/equipment_section_offers";

    Inject<IIAPModel> iapModel{this};

    virtual ~ShopDataService() = default;

    const std::vector<ShopPackData>& GetShopPacks();
    const ShopPackData& GetNoAdsPack();
    const std::vector<Product>& GetProducts();
    const std::vector<OfferData>& GetHardcodedOffers();
    const std::vector<MiniShopData>& GetMiniShops();
    const std::vector<OfferData>& GetEquipmentOffers();

    // The first catalogue product whose id is the pack's product.
    std::optional<Product> FindProduct(const ShopPackData& pack);
    // The product of the first pack sold under this store id (later packs of the id are not
    // looked at).
    std::optional<Product> FindProduct(StringHash productId);
    // The first offer of the id: the shop's, then the mini-shops' in file order, then the
    // equipment section's.
    std::optional<OfferData> FindOffer(StringHash productId);
    const MiniShopContent* GetMiniShopContent(StringHash key);
    // The free or rewarded catalogue product the item was granted from (same type, target,
    // text target and amount).
    std::optional<Product> FindTimedClaimProduct(const ProductItem& item);
    std::optional<Product> FindTimedClaimProduct(TransactionType transaction, ProductType type);
    void GetEquipmentOfferDatas(std::vector<OfferData>& list);
    // The store's price text for the id; "Buy" while offline or when the store has no record.
    static std::string GetPrice(const std::vector<StoreProduct>& storeProducts, StringHash iapId);
    // The tiles of the shop's special offers that the owned entitlements leave visible.
    void GetHardcodedOfferViewDatas(std::vector<SpecialOfferData>& top,
                                    std::vector<SpecialOfferData>& bottom);

private:
    std::optional<ShopData> shopData_;
    std::optional<ProductData> productData_;
    std::optional<HardcodedOfferData> hardcodedOffers_;
    std::optional<MiniShopConfig> miniShops_;
    std::optional<std::vector<OfferData>> equipmentOffers_;
};

}  // namespace sv
