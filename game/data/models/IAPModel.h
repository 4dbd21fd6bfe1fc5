#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/models/IIAPModel.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The purchase model of a fresh install: nothing owned, every counter 0. What a run changes
// is kept in memory; nothing reaches the save store yet. The store's readiness and prices
// come from the purchase layer.
class IAPModel : public IIAPModel, public Injectable {
public:
    // IsLastPurchaseInProgress for code that is not injected.
    static inline bool tempIsLastPurchaseInProgress = false;

    bool HasNoAdsPurchased() override { return noAds_; }
    void SetNoAdsPurchased(bool owned) override;
    bool HasExtraTagPurchased() const override { return extraTag_; }
    void SetExtraTagPurchased(bool owned) override;
    bool HasStarterPackPurchased() const override { return starterPack_; }
    void SetStarterPackPurchased(bool owned) override { starterPack_ = owned; }
    bool HasNoAdsPackPurchased() const override { return noAdsPack_; }
    void SetNoAdsPackPurchased(bool owned) override { noAdsPack_ = owned; }
    bool HasStorageBoostPurchased() const override { return storageBoost_; }
    void SetStorageBoostPurchased(bool owned) override;

    bool IsInitialized() const override;
    std::vector<StoreProduct> GetProductData() const override;
    std::optional<StoreProduct> FindProductData(const std::string& productId) const override;
    bool IsLastPurchaseInProgress() const override { return inProgress_; }
    void SetLastPurchaseInProgress(bool inProgress) override;
    bool HasAnyCombinedPurchased() const override {
        return HasExtraTagPurchased() || HasStorageBoostPurchased();
    }
    void TrySetPurchased(StringHash iapId) override;

    std::int32_t GetFreeNukeCount() override { return items_.freeNukeCount; }
    std::int32_t SetFreeNukeCount(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddFreeNukes(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetFreePlaneCount() override { return items_.freePlaneCount; }
    std::int32_t SetFreePlaneCount(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddFreePlanes(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetVideoCouponCount() override { return items_.videoCouponCount; }
    std::int32_t SetVideoCouponCount(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddVideoCoupons(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int64_t GetBucks() override { return items_.bucks; }
    std::int64_t SetBucks(std::int64_t count, BucksSignal* signal = nullptr) override;
    std::int64_t AddBucks(std::int64_t delta, BucksSignal* signal = nullptr) override;

    std::vector<ChestOpenPlace> GetChestsOfType(TimedChestType type) const override;
    void AddToChestQueue(const ProductItem& item) override;
    void SaveChestClaimQueue() override {}
    ChestQueueMap& ChestQueue() override { return chestQueue_; }

    std::int32_t GetSupplyDrops() override { return items_.supplyDrop; }
    std::int32_t SetSupplyDrop(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddSupplyDrops(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetMagnets() override { return items_.magnet; }
    std::int32_t SetMagnet(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddMagnets(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetAirSupports() override { return items_.airSupport; }
    std::int32_t SetAirSupport(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddAirSupports(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetExtraGoldTokens() override { return items_.extraGoldTokens; }
    std::int32_t SetExtraGoldTokens(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddExtraGoldTokens(std::int32_t delta, CountSignal* signal = nullptr) override;
    std::int32_t GetExtraSilverTokens() override { return items_.extraSilverTokens; }
    std::int32_t SetExtraSilverTokens(std::int32_t count, CountSignal* signal = nullptr) override;
    std::int32_t AddExtraSilverTokens(std::int32_t delta, CountSignal* signal = nullptr) override;

    void SavePurchasedOffers() override {}
    std::vector<std::string>& PurchasedOffers() override { return purchasedOffers_; }

    bool HasSavedProgress() const override { return false; }
    void Save() override {}
    void Load() override {}
    void Clear() override { items_ = {}; }

private:
    template <class N>
    N SetCounter(N& field, N count, ProductType type, Signal<N>* signal);
    void RaiseChanged(ProductType type, std::int64_t amount);

    IAPConsumableItemsVo items_;
    ChestQueueMap chestQueue_;
    std::vector<std::string> purchasedOffers_;
    bool noAds_ = false;
    bool extraTag_ = false;
    bool starterPack_ = false;
    bool noAdsPack_ = false;
    bool storageBoost_ = false;
    bool inProgress_ = false;
};

}  // namespace sv
