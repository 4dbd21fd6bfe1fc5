/*
 * Builds analytics records that each hold a single entry, either an item or a virtual currency.
 * The named builders fix the name and type strings and pass through Soft, ProductItem or
 * ProductVirtualCurrency, while Product picks a builder from a reward's type. The strings go into
 * the record as written, so changing one makes it a different product to whoever reads the
 * records.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"
#include "platform/sdk/IPublisherAnalyticsSdk.h"

namespace sv {

// The publisher analytics' product records of the game's rewards and prices.
class ProductExtensions {
public:
    static AnalyticsProduct VideoCoupon(int count) { return Soft("videoCoupon", count); }
    static AnalyticsProduct AirSupport(int count) { return Soft("airSupport", count); }
    static AnalyticsProduct SupplyDrop(int count) { return Soft("supplyDrop", count); }
    static AnalyticsProduct Plane(int count) { return Soft("plane", count); }
    static AnalyticsProduct Nuke(int count) { return Soft("nuke", count); }
    // Health through DropBox, five builders, have no case in Product, so callers use them
    // directly.
    static AnalyticsProduct Health(int count) { return Soft("health", count); }
    static AnalyticsProduct HealthBoss(int count) { return Soft("health_boss", count); }
    static AnalyticsProduct DropBoxOpen(int count) { return Soft("drop_box_open", count); }
    static AnalyticsProduct DropPod(int count) { return Soft("drop_pod", count); }
    static AnalyticsProduct DropBox(int count) { return Soft("drop_box", count); }
    static AnalyticsProduct Magnet(int count) { return Soft("magnet", count); }
    static AnalyticsProduct SilverTokens(int count) { return Soft("silver_tokens", count); }
    // Recorded under its own name, apart from the silver_tokens item.
    static AnalyticsProduct SilverTokensCache(int count) {
        return Soft("silver_token_cache", count);
    }
    static AnalyticsProduct GoldenTokens(int count) { return Soft("golden_tokens", count); }
    static AnalyticsProduct Storage() { return Soft("storage", 1); }
    static AnalyticsProduct RemoveAds() { return ProductItem("removeAds", "removeAds", 1); }
    // The item is named by the caller; Product passes an empty name when the reward has no string
    // target.
    static AnalyticsProduct Equipment(const std::string& name) {
        return ProductItem(name, "equipment", 1);
    }
    // The one builder here that fills virtualCurrencies instead of items.
    static AnalyticsProduct Bucks(int count) {
        return ProductVirtualCurrency("bucks", "hard", count);
    }
    // An item named after the chest type's value.
    static AnalyticsProduct Chest(TimedChestType type, int count);
    // The record of a reward or price by its kind; an amount past 32 bits is held at the edge.
    static AnalyticsProduct Product(const sv::ProductItem& productItem);

    // Inside this class the name ProductItem means this function, which is why Product's parameter
    // has to be written sv::ProductItem.
    static AnalyticsProduct ProductItem(const std::string& name, const std::string& itemType,
                                        int count) {
        AnalyticsProduct product;
        product.items.push_back({name, itemType, count});
        return product;
    }
    static AnalyticsProduct ProductVirtualCurrency(const std::string& name,
                                                   const std::string& itemType, int count) {
        AnalyticsProduct product;
        product.virtualCurrencies.push_back({name, itemType, count});
        return product;
    }

private:
    static AnalyticsProduct Soft(const std::string& name, int count) {
        return ProductItem(name, "soft", count);
    }
};

}  // namespace sv
