#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/TimedChestType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/models/ISaveLoad.h"
#include "game/data/utils/Event.h"
#include "game/data/utils/StringHash.h"
#include "game/data/vo/IAPConsumableItemsVo.h"
#include "platform/ioc/Signal.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

// What the player owns outside a level: the store entitlements, the consumable counters, the
// chests granted but not opened and the offers already bought, and whether a purchase is
// under way. Counter changes are kept by the caller's Save.
class IIAPModel : public ISaveLoad {
public:
    using CountSignal = Signal<std::int32_t>;
    using BucksSignal = Signal<std::int64_t>;
    using ChestQueueMap = std::map<ChestOpenPlace, std::vector<TimedChestType>>;

    // Every change, as a product item of the new state.
    Event<ProductItem> CurrencyChangedEvent;

    virtual bool HasNoAdsPurchased() = 0;
    virtual void SetNoAdsPurchased(bool owned) = 0;
    virtual bool HasExtraTagPurchased() const = 0;
    virtual void SetExtraTagPurchased(bool owned) = 0;
    virtual bool HasStarterPackPurchased() const = 0;
    virtual void SetStarterPackPurchased(bool owned) = 0;
    virtual bool HasNoAdsPackPurchased() const = 0;
    virtual void SetNoAdsPackPurchased(bool owned) = 0;
    virtual bool HasStorageBoostPurchased() const = 0;
    virtual void SetStorageBoostPurchased(bool owned) = 0;

    // The purchase layer's store is ready.
    virtual bool IsInitialized() const = 0;
    // The store's records of the catalogue ids it knows, in catalogue order.
    virtual std::vector<StoreProduct> GetProductData() const = 0;
    virtual std::optional<StoreProduct> FindProductData(const std::string& productId) const = 0;
    // From a purchase request to its answer.
    virtual bool IsLastPurchaseInProgress() const = 0;
    virtual void SetLastPurchaseInProgress(bool inProgress) = 0;
    virtual bool HasAnyCombinedPurchased() const = 0;
    // Sets the entitlement flags that come with an offer id.
    virtual void TrySetPurchased(StringHash iapId) = 0;

    // Each setter stores the count, raises CurrencyChangedEvent, dispatches `signal` with the
    // count when one is given and returns it; each adder sets the count plus `delta`.
    virtual std::int32_t GetFreeNukeCount() = 0;
    virtual std::int32_t SetFreeNukeCount(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddFreeNukes(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t GetFreePlaneCount() = 0;
    virtual std::int32_t SetFreePlaneCount(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddFreePlanes(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t GetVideoCouponCount() = 0;
    virtual std::int32_t SetVideoCouponCount(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddVideoCoupons(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int64_t GetBucks() = 0;
    virtual std::int64_t SetBucks(std::int64_t count, BucksSignal* signal = nullptr) = 0;
    virtual std::int64_t AddBucks(std::int64_t delta, BucksSignal* signal = nullptr) = 0;

    // The places of the queued chests of one type, one entry per chest.
    virtual std::vector<ChestOpenPlace> GetChestsOfType(TimedChestType type) const = 0;
    virtual void AddToChestQueue(const ProductItem& item) = 0;
    virtual void SaveChestClaimQueue() = 0;
    virtual ChestQueueMap& ChestQueue() = 0;

    virtual std::int32_t GetSupplyDrops() = 0;
    virtual std::int32_t SetSupplyDrop(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddSupplyDrops(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t GetMagnets() = 0;
    virtual std::int32_t SetMagnet(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddMagnets(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t GetAirSupports() = 0;
    virtual std::int32_t SetAirSupport(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddAirSupports(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t GetExtraGoldTokens() = 0;
    virtual std::int32_t SetExtraGoldTokens(std::int32_t count, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddExtraGoldTokens(std::int32_t delta, CountSignal* signal = nullptr) = 0;
    virtual std::int32_t GetExtraSilverTokens() = 0;
    virtual std::int32_t SetExtraSilverTokens(std::int32_t count,
                                              CountSignal* signal = nullptr) = 0;
    virtual std::int32_t AddExtraSilverTokens(std::int32_t delta,
                                              CountSignal* signal = nullptr) = 0;

    virtual void SavePurchasedOffers() = 0;
    // Callers append an offer id, then SavePurchasedOffers.
    virtual std::vector<std::string>& PurchasedOffers() = 0;
};

}  // namespace sv
