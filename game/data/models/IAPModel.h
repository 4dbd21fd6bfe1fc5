/*
 * Declares the purchase model over a single save store. The chest queue and the offers are handed
 * out as references to held members, so callers can edit them in place. Such an edit reaches the
 * store only through the matching save method, and the next read replaces the member with the
 * stored value when there is one. AddToChestQueue does its own saving, while the counter methods
 * leave that to Save.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/models/IIAPModel.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// What the player owns, in the save store. Flags are written the moment they change; the
// counters live in one record, read on first use and written only by Save, so a caller
// decides when a change is kept. The store's readiness and prices come from the purchase
// layer.
class IAPModel : public IIAPModel, public Injectable {
public:
    // Flags use one key each, and an absent key reads as not purchased.
    static constexpr std::string_view kNoAds = "hasNoAdsPurchased";
    static constexpr std::string_view kExtraTags = "hasExtraTagsPurchased";
    static constexpr std::string_view kStarterPack = "hasStarterPackPurchased";
    static constexpr std::string_view kNoAdsPack = "no_ads_pack";
    static constexpr std::string_view kStorageBoost = "storage_boost";
    static constexpr std::string_view kConsumables = "consumable_items";
    static constexpr std::string_view kChestClaimQueue = "chestClaimQueue";
    static constexpr std::string_view kPurchasedOffers = "purchased_offers";

    // IsLastPurchaseInProgress for code that is not injected; a fresh engine clears it.
    static inline bool tempIsLastPurchaseInProgress = false;

    Inject<ISaveStore> saveStore{this};

    void PostConstruct() override;

    // Not const, because the first call caches the stored flag in noAds_.
    bool HasNoAdsPurchased() override;
    void SetNoAdsPurchased(bool owned) override;
    bool HasExtraTagPurchased() const override { return Flag(kExtraTags); }
    void SetExtraTagPurchased(bool owned) override;
    bool HasStarterPackPurchased() const override { return Flag(kStarterPack); }
    void SetStarterPackPurchased(bool owned) override { saveStore->Save(kStarterPack, owned); }
    bool HasNoAdsPackPurchased() const override { return Flag(kNoAdsPack); }
    void SetNoAdsPackPurchased(bool owned) override { saveStore->Save(kNoAdsPack, owned); }
    bool HasStorageBoostPurchased() const override { return Flag(kStorageBoost); }
    void SetStorageBoostPurchased(bool owned) override;

    bool IsInitialized() const override;
    std::vector<StoreProduct> GetProductData() const override;
    std::optional<StoreProduct> FindProductData(const std::string& productId) const override;
    bool IsLastPurchaseInProgress() const override { return inProgress_; }
    void SetLastPurchaseInProgress(bool inProgress) override;
    // True when either part is owned; owning both is not required.
    bool HasAnyCombinedPurchased() const override {
        return HasExtraTagPurchased() || HasStorageBoostPurchased();
    }
    void TrySetPurchased(StringHash iapId) override;

    std::int32_t GetFreeNukeCount() override { return Items().freeNukeCount; }
    // Setters replace the count as given, without clamping, return it, and leave storing it to
    // Save.
    std::int32_t SetFreeNukeCount(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddFreeNukes(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetFreePlaneCount() override { return Items().freePlaneCount; }
    std::int32_t SetFreePlaneCount(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddFreePlanes(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetVideoCouponCount() override { return Items().videoCouponCount; }
    std::int32_t SetVideoCouponCount(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddVideoCoupons(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int64_t GetBucks() override { return Items().bucks; }
    std::int64_t SetBucks(std::int64_t count, BucksSignal* signal = nullptr) override;
    std::int64_t AddBucks(std::int64_t delta, BucksSignal* signal = nullptr) override;

    std::vector<ChestOpenPlace> GetChestsOfType(TimedChestType type) const override;
    void AddToChestQueue(const ProductItem& item) override;
    // Writes the held queue as it stands and raises no event. Fetch the queue through ChestQueue
    // first, so that what is written includes the stored chests.
    void SaveChestClaimQueue() override { saveStore->Save(kChestClaimQueue, chestQueue_); }
    // Each call re-reads the store into the same member, so an earlier reference stays attached
    // but its contents may be replaced.
    ChestQueueMap& ChestQueue() override { return RefreshedQueue(); }

    std::int32_t GetSupplyDrops() override { return Items().supplyDrop; }
    std::int32_t SetSupplyDrop(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddSupplyDrops(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetMagnets() override { return Items().magnet; }
    std::int32_t SetMagnet(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddMagnets(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetAirSupports() override { return Items().airSupport; }
    std::int32_t SetAirSupport(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddAirSupports(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetExtraGoldTokens() override { return Items().extraGoldTokens; }
    std::int32_t SetExtraGoldTokens(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddExtraGoldTokens(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetExtraSilverTokens() override { return Items().extraSilverTokens; }
    std::int32_t SetExtraSilverTokens(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddExtraSilverTokens(std::int32_t delta, CountSignal* signal = nullptr) override;

    // Writes the held list as it stands, so read PurchasedOffers and edit that list before calling
    // this.
    void SavePurchasedOffers() override { saveStore->Save(kPurchasedOffers, purchasedOffers_); }
    std::vector<std::string>& PurchasedOffers() override;

    // Answers from the check made in PostConstruct, not from the store.
    bool HasSavedProgress() const override { return hasSavedProgress_; }
    // Going through Items means a Save before any read loads the stored counters first instead of
    // overwriting them with defaults.
    void Save() override { saveStore->Save(kConsumables, Items()); }
    void Load() override;
    void Clear() override;

private:
    bool Flag(std::string_view key) const { return saveStore->Load(key, false); }
    // The counters' record, read from the store the first time it is needed.
    IAPConsumableItemsVo& Items();
    // The stored queue when there is one, else the one held.
    ChestQueueMap& RefreshedQueue() const;
    // N is std::int32_t for counts and std::int64_t for bucks; signal may be null.
    template <class N>
    N SetCounter(N IAPConsumableItemsVo::*field, N count, ProductType type, Signal<N>* signal);
    void RaiseChanged(ProductType type, std::int64_t amount);

    // Empty until the record is first needed or loaded, and again after Clear.
    std::optional<IAPConsumableItemsVo> items_;
    // Mutable so that the const GetChestsOfType can refresh it.
    mutable ChestQueueMap chestQueue_;
    // Set by RefreshedQueue; while false, AddToChestQueue reads the store before appending, so
    // that its save does not drop stored chests.
    mutable bool queueRead_ = false;
    std::vector<std::string> purchasedOffers_;
    // Empty means not read since construction or the last change; otherwise it holds the cached
    // answer.
    std::optional<bool> noAds_;
    bool hasSavedProgress_ = false;
    bool inProgress_ = false;
};

}  // namespace sv
