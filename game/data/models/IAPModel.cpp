#include "game/data/models/IAPModel.h"

#include <algorithm>

#include "game/data/meta/ProductStrings.h"
#include "game/data/utils/ClampedCount.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"

namespace sv {

void IAPModel::RaiseChanged(ProductType type, std::int64_t amount) {
    CurrencyChangedEvent.Invoke(ProductItem{type, amount, std::nullopt, std::string()});
}

template <class N>
N IAPModel::SetCounter(N& field, N count, ProductType type, Signal<N>* signal) {
    field = count;
    RaiseChanged(type, count);
    if (signal) {
        signal->Dispatch(count);
    }
    return count;
}

void IAPModel::SetNoAdsPurchased(bool owned) {
    noAds_ = owned;
    RaiseChanged(ProductType::RemoveAds, 1);
}

void IAPModel::SetExtraTagPurchased(bool owned) {
    extraTag_ = owned;
    RaiseChanged(ProductType::SilverTokenCache, 1);
}

void IAPModel::SetStorageBoostPurchased(bool owned) {
    storageBoost_ = owned;
    RaiseChanged(ProductType::Storage, 1);
}

bool IAPModel::IsInitialized() const {
    return Sdk::purchases().IsInitialized();
}

std::vector<StoreProduct> IAPModel::GetProductData() const {
    return Sdk::purchases().Products(ProductStrings::Catalogue(0));
}

std::optional<StoreProduct> IAPModel::FindProductData(const std::string& productId) const {
    return Sdk::purchases().FindProduct(productId);
}

void IAPModel::SetLastPurchaseInProgress(bool inProgress) {
    inProgress_ = inProgress;
    tempIsLastPurchaseInProgress = inProgress;
}

void IAPModel::TrySetPurchased(StringHash iapId) {
    if (iapId == StringHash(ProductStrings::STARTER_PACK_A)) {
        SetStarterPackPurchased(true);
    }
    if (iapId == StringHash(ProductStrings::COMBINED_OFFER)) {
        SetStorageBoostPurchased(true);
        SetExtraTagPurchased(true);
    }
    if (iapId == StringHash(ProductStrings::STORAGE_BOOST_A)) {
        SetStorageBoostPurchased(true);
    }
    if (iapId == StringHash(ProductStrings::EXTRA_TAG_A)) {
        SetExtraTagPurchased(true);
    }
}

std::int32_t IAPModel::SetFreeNukeCount(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.freeNukeCount, count, ProductType::Nuke, signal);
}
std::int32_t IAPModel::AddFreeNukes(std::int32_t delta, CountSignal* signal) {
    return SetFreeNukeCount(ClampedSum(items_.freeNukeCount, delta, "IAPModel freeNukeCount"),
                            signal);
}
std::int32_t IAPModel::SetFreePlaneCount(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.freePlaneCount, count, ProductType::Plane, signal);
}
std::int32_t IAPModel::AddFreePlanes(std::int32_t delta, CountSignal* signal) {
    return SetFreePlaneCount(ClampedSum(items_.freePlaneCount, delta, "IAPModel freePlaneCount"),
                             signal);
}
std::int32_t IAPModel::SetVideoCouponCount(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.videoCouponCount, count, ProductType::VideoCoupon, signal);
}
std::int32_t IAPModel::AddVideoCoupons(std::int32_t delta, CountSignal* signal) {
    return SetVideoCouponCount(
        ClampedSum(items_.videoCouponCount, delta, "IAPModel videoCouponCount"), signal);
}
std::int64_t IAPModel::SetBucks(std::int64_t count, BucksSignal* signal) {
    return SetCounter(items_.bucks, count, ProductType::Bucks, signal);
}
std::int64_t IAPModel::AddBucks(std::int64_t delta, BucksSignal* signal) {
    return SetBucks(ClampedSum(items_.bucks, delta, "IAPModel bucks"), signal);
}
std::int32_t IAPModel::SetSupplyDrop(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.supplyDrop, count, ProductType::SupplyDrop, signal);
}
std::int32_t IAPModel::AddSupplyDrops(std::int32_t delta, CountSignal* signal) {
    return SetSupplyDrop(ClampedSum(items_.supplyDrop, delta, "IAPModel supplyDrop"), signal);
}
std::int32_t IAPModel::SetMagnet(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.magnet, count, ProductType::Magnet, signal);
}
std::int32_t IAPModel::AddMagnets(std::int32_t delta, CountSignal* signal) {
    return SetMagnet(ClampedSum(items_.magnet, delta, "IAPModel magnet"), signal);
}
std::int32_t IAPModel::SetAirSupport(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.airSupport, count, ProductType::AirSupport, signal);
}
std::int32_t IAPModel::AddAirSupports(std::int32_t delta, CountSignal* signal) {
    return SetAirSupport(ClampedSum(items_.airSupport, delta, "IAPModel airSupport"), signal);
}
std::int32_t IAPModel::SetExtraGoldTokens(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.extraGoldTokens, count, ProductType::GoldenToken, signal);
}
std::int32_t IAPModel::AddExtraGoldTokens(std::int32_t delta, CountSignal* signal) {
    return SetExtraGoldTokens(ClampedSum(items_.extraGoldTokens, delta, "IAPModel extraGoldTokens"),
                              signal);
}
std::int32_t IAPModel::SetExtraSilverTokens(std::int32_t count, CountSignal* signal) {
    return SetCounter(items_.extraSilverTokens, count, ProductType::SilverToken, signal);
}
std::int32_t IAPModel::AddExtraSilverTokens(std::int32_t delta, CountSignal* signal) {
    return SetExtraSilverTokens(
        ClampedSum(items_.extraSilverTokens, delta, "IAPModel extraSilverTokens"), signal);
}

std::vector<ChestOpenPlace> IAPModel::GetChestsOfType(TimedChestType type) const {
    std::vector<ChestOpenPlace> places;
    for (const auto& [place, chests] : chestQueue_) {
        places.insert(places.end(), std::count(chests.begin(), chests.end(), type), place);
    }
    return places;
}

void IAPModel::AddToChestQueue(const ProductItem& item) {
    const ChestOpenPlace place = Enum<ChestOpenPlace>::Parse(item.StringTarget.value_or(""))
                                     .value_or(ChestOpenPlace::Regular);
    if (!item.Target) {
        return;
    }
    auto& chests = chestQueue_[place];
    chests.insert(chests.end(), static_cast<std::size_t>(std::max<std::int64_t>(item.Amount, 0)),
                  static_cast<TimedChestType>(*item.Target));
    CurrencyChangedEvent.Invoke(ProductItem{ProductType::Chest,
                                            static_cast<std::int64_t>(chests.size()), item.Target,
                                            item.StringTarget});
}

}  // namespace sv
