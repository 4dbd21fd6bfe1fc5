/*
 * Builds the resource paths and translated texts that present a product item. Paths and terms are
 * put together from the text of the item's type, with chests adding their target number and
 * equipment its string target. A reward line is looked up in a table chosen by placement, and a
 * missing term falls back to the item's plain name with its amount. No state is kept, so the calls
 * can come in any order.
 */
#include "game/meta/items/ProductItemExtensions.h"

#include "game/data/utils/TextFormat.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/engine/ui/LocalizationManager.h"

namespace sv {
namespace {

constexpr const char* kRewards = "Rewards/";
constexpr const char* kEquipment = "Equipment/";

// This text ends up in both resource paths and translation terms, so changing what an enum value
// prints needs matching assets and terms.
std::string TypeName(ProductType type) {
    return Enum<ProductType>::ToString(type);
}

std::string WithAmount(const std::string& name, std::int64_t amount) {
    return fmt::format("{0} x{1}", name, amount);
}

}  // namespace

std::string ProductItemExtensions::GetIconPath(const ProductItem& item) {
    // A chest without a target counts as number 0 and asks for "Textures/Products/Chest0".
    if (item.Type == ProductType::Chest) {
        return fmt::format("Textures/Products/{0}{1}", TypeName(item.Type),
                           item.Target.value_or(0));
    }
    return fmt::format("Textures/Products/{0}", TypeName(item.Type));
}

SpriteAsset* ProductItemExtensions::GetIconFromType(const ProductItem& item) {
    return Resources::Load<SpriteAsset>(GetIconPath(item));
}

std::string ProductItemExtensions::GetViewPath(const std::string& location) {
    if (location == TimedChest) {
        return "Prefabs/ProductItems/ProductItem_TimedChest";
    }
    if (location == PurchaseSuccess) {
        return "Prefabs/ProductItems/ProductItem_PurchaseSuccess";
    }
    // Any other location lands here, OfferWindow and ShopOffer among them.
    return "Prefabs/ProductItems/ProductItem_Default";
}

GameObject* ProductItemExtensions::GetViewFromType(ProductType /*type*/, std::int64_t /*itemCount*/,
                                                   const std::string& location) {
    // The location alone picks the prefab; type and count have no influence.
    return Resources::Load<GameObject>(GetViewPath(location));
}

std::string ProductItemExtensions::GetChestTitle(TimedChestType chestType) {
    return LocalizationManager::GetTranslation(
        fmt::format("{0}Chest{1}", kRewards, static_cast<std::int32_t>(chestType)));
}

std::string ProductItemExtensions::GetNamedProductAmount(const ProductItem& item) {
    switch (item.Type) {
        case ProductType::GoldenToken:
        case ProductType::SilverToken:
        case ProductType::Nuke:
        case ProductType::AirSupport:
        case ProductType::Plane:
        case ProductType::Magnet:
        case ProductType::VideoCoupon:
        case ProductType::SupplyDrop:
        case ProductType::Bucks:
            return WithAmount(LocalizationManager::GetTranslation(kRewards + TypeName(item.Type)),
                              item.Amount);
        // One-time entitlements have no meaningful count, so their name stands without "x1".
        case ProductType::Storage:
        case ProductType::SilverTokenCache:
            return LocalizationManager::GetTranslation(kRewards + TypeName(item.Type));
        case ProductType::Equipment:
            return WithAmount(LocalizationManager::GetTranslation(
                                  kEquipment + item.StringTarget.value_or(std::string())),
                              item.Amount);
        case ProductType::Chest:
            return WithAmount(GetChestTitle(static_cast<TimedChestType>(item.Target.value_or(0))),
                              item.Amount);
        default:
            // RemoveAds ends here, so it has no fallback text when its translated term is missing.
            return {};
    }
}

std::string ProductItemExtensions::GetTranslationKey(const ProductItem& item) {
    if (item.Type == ProductType::Chest) {
        // The slash makes this a different term from the chest title: for target 2 the plain table
        // gives "Rewards/Chest/2", while GetChestTitle reads "Rewards/Chest2".
        return fmt::format("Chest/{0}", item.Target.value_or(0));
    }
    return TypeName(item.Type);
}

bool ProductItemExtensions::GetTranslatedString(const std::string& table, const std::string& key,
                                                std::string& translation) {
    return LocalizationManager::TryGetTranslation(table + key, translation);
}

std::string ProductItemExtensions::GetTranslatedOrNamed(const ProductItem& item,
                                                        const std::string& table,
                                                        const std::string& key) {
    std::string translation;
    // The fallback ignores the table that was asked for and builds the name from the item itself.
    if (!GetTranslatedString(table, key, translation)) {
        return GetNamedProductAmount(item);
    }
    // These three types return the translation as it stands; the others pass it through SafeFormat
    // with the amount as its one argument.
    switch (item.Type) {
        case ProductType::Storage:
        case ProductType::SilverTokenCache:
        case ProductType::RemoveAds:
            return translation;
        default:
            return SafeFormat(translation, item.Amount);
    }
}

std::string ProductItemExtensions::GetTranslatedProductString(const ProductItem& item,
                                                              ProductItemPlacement placement) {
    // None keeps the plain "Rewards/" table, while MiniShopOffer with a magnet item looks up
    // "Rewards/MiniShopOffer/Magnet".
    std::string table = kRewards;
    if (placement != ProductItemPlacement::None) {
        table += fmt::format("{0}/", Enum<ProductItemPlacement>::ToString(placement));
    }
    return GetTranslatedOrNamed(item, table, GetTranslationKey(item));
}

}  // namespace sv
