#pragma once

#include <string>

#include "game/data/enums/ProductItemPlacement.h"
#include "game/data/enums/ProductType.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"

namespace sv {

class GameObject;
class SpriteAsset;

// How a product item shows: its icon, its view template and its texts from the "Rewards/" and
// "Equipment/" terms.
class ProductItemExtensions {
public:
    // Where an item view stands.
    static constexpr const char* OfferWindow = "OfferWindow";
    static constexpr const char* ShopOffer = "ShopOffer";
    static constexpr const char* PurchaseSuccess = "PurchaseSuccess";
    static constexpr const char* TimedChest = "TimedChest";

    // "Textures/Products/Chest2" for a Rare chest, "Textures/Products/Bucks" for bucks.
    static std::string GetIconPath(const ProductItem& item);
    static SpriteAsset* GetIconFromType(const ProductItem& item);
    static std::string GetViewPath(const std::string& location);
    static GameObject* GetViewFromType(ProductType type, std::int64_t itemCount,
                                       const std::string& location);

    // The translation of "Rewards/Chest<number>".
    static std::string GetChestTitle(TimedChestType chestType);
    // A name with its amount ("Magnet x3"); empty for items that have no name.
    static std::string GetNamedProductAmount(const ProductItem& item);
    // An offer tile's reward line, from the placement's own table when it has the term.
    static std::string GetTranslatedProductString(const ProductItem& item,
                                                  ProductItemPlacement placement);
    static std::string GetTranslationKey(const ProductItem& item);
    static std::string GetTranslatedOrNamed(const ProductItem& item, const std::string& table,
                                            const std::string& key);
    static bool GetTranslatedString(const std::string& table, const std::string& key,
                                    std::string& translation);
};

}  // namespace sv
