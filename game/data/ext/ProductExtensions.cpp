/*
 * Turns a game reward or price into an analytics record by choosing the matching builder for its
 * type. The amount is narrowed to 32 bits once, before the switch, so each builder receives the
 * same clamped count.
 */
#include "game/data/ext/ProductExtensions.h"

#include "game/data/utils/ClampedCount.h"
#include "platform/store/EnumTable.h"

namespace sv {

AnalyticsProduct ProductExtensions::Chest(TimedChestType type, int count) {
    return ProductItem(Enum<TimedChestType>::ToString(type), "chest", count);
}

AnalyticsProduct ProductExtensions::Product(const sv::ProductItem& productItem) {
    const int count = ClampedCount<std::int32_t>(productItem.Amount, "ProductExtensions amount");
    switch (productItem.Type) {
        case ProductType::GoldenToken:
            return GoldenTokens(count);
        case ProductType::SilverToken:
            return SilverTokens(count);
        case ProductType::Nuke:
            return Nuke(count);
        case ProductType::AirSupport:
            return AirSupport(count);
        case ProductType::Plane:
            return Plane(count);
        case ProductType::Magnet:
            return Magnet(count);
        case ProductType::Chest:
            // A chest without a target is read as chest type number 0.
            return Chest(Enum<TimedChestType>::FromNumber(productItem.Target.value_or(0)), count);
        case ProductType::VideoCoupon:
            return VideoCoupon(count);
        case ProductType::SupplyDrop:
            return SupplyDrop(count);
        // The count is dropped here: Storage reports 1, as do RemoveAds and Equipment below.
        case ProductType::Storage:
            return Storage();
        case ProductType::SilverTokenCache:
            return SilverTokensCache(count);
        case ProductType::Bucks:
            return Bucks(count);
        case ProductType::RemoveAds:
            return RemoveAds();
        case ProductType::Equipment:
            return Equipment(productItem.StringTarget.value_or(""));
        case ProductType::None:
            break;
    }
    // Reached for None and for a value that matches no case; the item is then named after the enum
    // value's own text.
    return Soft(Enum<ProductType>::ToString(productItem.Type), count);
}

}  // namespace sv
