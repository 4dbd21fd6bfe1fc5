/*
 * Keeps purchase state: ownership flags, consumable counters, a chest claim queue and a list of
 * offers. A counter change runs from an Add method through its Set method into SetCounter, which
 * updates the held record, raises CurrencyChangedEvent and then dispatches the optional signal.
 * That record is loaded once and kept in memory, whereas the queue and the offers are read again
 * from the store when asked for. Store readiness and product data come from the purchase layer.
 */
#include "game/data/models/IAPModel.h"

#include <algorithm>

#include "game/data/meta/ProductStrings.h"
#include "game/data/utils/ClampedCount.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/Sdk.h"

namespace sv {
namespace {

// A fresh engine starts with no purchase under way.
const bool resetsWithTheEngine = [] {
    PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Tasks, "IAPModel", {},
                          [] { IAPModel::tempIsLastPurchaseInProgress = false; });
    return true;
}();

}  // namespace

void IAPModel::PostConstruct() {
    (void)resetsWithTheEngine;
    // The answer is fixed here: both keys must exist, so a store holding counters but no no-ads
    // flag counts as no progress, and later saves do not change it.
    hasSavedProgress_ = saveStore->HasKey(kConsumables) && saveStore->HasKey(kNoAds);
}

IAPConsumableItemsVo& IAPModel::Items() {
    // Later calls return the same record, so changes made between saves stay visible; a missing
    // key gives a default record.
    if (!items_) {
        items_ = saveStore->Load(kConsumables, IAPConsumableItemsVo{});
    }
    return *items_;
}

// Counters changed since the last Save are lost when a stored record exists, because it replaces
// the held one. Without one, the held record stays as it is.
void IAPModel::Load() {
    if (saveStore->HasKey(kConsumables)) {
        items_ = saveStore->Load(kConsumables, items_.value_or(IAPConsumableItemsVo{}));
    }
    if (!items_) {
        items_ = IAPConsumableItemsVo{};
    }
}

// The counters only; the next read starts from a new record.
void IAPModel::Clear() {
    saveStore->DeleteKey(kConsumables);
    // Without this reset a later Save would write the old counters back.
    items_.reset();
}

// The stored queue replaces the held one on each call, so edits made through ChestQueue must be
// saved before the queue is read again.
IIAPModel::ChestQueueMap& IAPModel::RefreshedQueue() const {
    if (saveStore->HasKey(kChestClaimQueue)) {
        chestQueue_ = saveStore->Load(kChestClaimQueue, chestQueue_);
    }
    queueRead_ = true;
    return chestQueue_;
}

std::vector<std::string>& IAPModel::PurchasedOffers() {
    if (saveStore->HasKey(kPurchasedOffers)) {
        purchasedOffers_ = saveStore->Load(kPurchasedOffers, purchasedOffers_);
    }
    return purchasedOffers_;
}

// For counters the amount is the new total, not the change; for flags the callers pass 1.
void IAPModel::RaiseChanged(ProductType type, std::int64_t amount) {
    CurrencyChangedEvent.Invoke(ProductItem{type, amount, std::nullopt, std::string()});
}

template <class N>
N IAPModel::SetCounter(N IAPConsumableItemsVo::*field, N count, ProductType type,
                       Signal<N>* signal) {
    // The field is set before anyone is told, so listeners that read the counter back get the new
    // value.
    Items().*field = count;
    RaiseChanged(type, count);
    if (signal) {
        signal->Dispatch(count);
    }
    return count;
}

bool IAPModel::HasNoAdsPurchased() {
    if (!noAds_) {
        noAds_ = Flag(kNoAds);
    }
    return *noAds_;
}

void IAPModel::SetNoAdsPurchased(bool owned) {
    // Emptying the cached answer makes the next HasNoAdsPurchased read the store again.
    noAds_.reset();
    saveStore->Save(kNoAds, owned);
    RaiseChanged(ProductType::RemoveAds, 1);
}

void IAPModel::SetExtraTagPurchased(bool owned) {
    saveStore->Save(kExtraTags, owned);
    RaiseChanged(ProductType::SilverTokenCache, 1);
}

void IAPModel::SetStorageBoostPurchased(bool owned) {
    saveStore->Save(kStorageBoost, owned);
    RaiseChanged(ProductType::Storage, 1);
}

bool IAPModel::IsInitialized() const {
    return Sdk::purchases().IsInitialized();
}

std::vector<StoreProduct> IAPModel::GetProductData() const {
    return Sdk::purchases().Products(ProductStrings::productStrings());
}

std::optional<StoreProduct> IAPModel::FindProductData(const std::string& productId) const {
    return Sdk::purchases().FindProduct(productId);
}

void IAPModel::SetLastPurchaseInProgress(bool inProgress) {
    inProgress_ = inProgress;
    tempIsLastPurchaseInProgress = inProgress;
}

// Either price of a family is the same product.
void IAPModel::TrySetPurchased(StringHash iapId) {
    const std::string id = iapId.ToString();
    // The checks are independent, and an id that matches none of them changes nothing. The
    // combined offer sets both the storage boost and the extra tag.
    if (ProductStrings::IsAnyStarterPackAB(id)) {
        SetStarterPackPurchased(true);
    }
    if (id == ProductStrings::COMBINED_OFFER) {
        SetStorageBoostPurchased(true);
        SetExtraTagPurchased(true);
    }
    if (ProductStrings::IsAnyStorageBoostAB(id)) {
        SetStorageBoostPurchased(true);
    }
    if (ProductStrings::IsAnyExtraTagAB(id)) {
        SetExtraTagPurchased(true);
    }
}

std::int32_t IAPModel::SetFreeNukeCount(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::freeNukeCount, count, ProductType::Nuke, signal);
}
// With 3 nukes held and a delta of 2, the Set method receives 5 if ClampedSum leaves the sum
// alone, and listeners are told 5, not 2. The other Add methods work the same way.
std::int32_t IAPModel::AddFreeNukes(std::int32_t delta, CountSignal* signal) {
    return SetFreeNukeCount(ClampedSum(Items().freeNukeCount, delta, "IAPModel freeNukeCount"),
                            signal);
}
std::int32_t IAPModel::SetFreePlaneCount(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::freePlaneCount, count, ProductType::Plane, signal);
}
std::int32_t IAPModel::AddFreePlanes(std::int32_t delta, CountSignal* signal) {
    return SetFreePlaneCount(ClampedSum(Items().freePlaneCount, delta, "IAPModel freePlaneCount"),
                             signal);
}
std::int32_t IAPModel::SetVideoCouponCount(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::videoCouponCount, count, ProductType::VideoCoupon,
                      signal);
}
std::int32_t IAPModel::AddVideoCoupons(std::int32_t delta, CountSignal* signal) {
    return SetVideoCouponCount(
        ClampedSum(Items().videoCouponCount, delta, "IAPModel videoCouponCount"), signal);
}
// Bucks are 64-bit, so SetCounter is instantiated with std::int64_t here; the field, count and
// signal types must agree for N to be deduced.
std::int64_t IAPModel::SetBucks(std::int64_t count, BucksSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::bucks, count, ProductType::Bucks, signal);
}
std::int64_t IAPModel::AddBucks(std::int64_t delta, BucksSignal* signal) {
    return SetBucks(ClampedSum(Items().bucks, delta, "IAPModel bucks"), signal);
}
std::int32_t IAPModel::SetSupplyDrop(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::supplyDrop, count, ProductType::SupplyDrop, signal);
}
std::int32_t IAPModel::AddSupplyDrops(std::int32_t delta, CountSignal* signal) {
    return SetSupplyDrop(ClampedSum(Items().supplyDrop, delta, "IAPModel supplyDrop"), signal);
}
std::int32_t IAPModel::SetMagnet(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::magnet, count, ProductType::Magnet, signal);
}
std::int32_t IAPModel::AddMagnets(std::int32_t delta, CountSignal* signal) {
    return SetMagnet(ClampedSum(Items().magnet, delta, "IAPModel magnet"), signal);
}
std::int32_t IAPModel::SetAirSupport(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::airSupport, count, ProductType::AirSupport, signal);
}
std::int32_t IAPModel::AddAirSupports(std::int32_t delta, CountSignal* signal) {
    return SetAirSupport(ClampedSum(Items().airSupport, delta, "IAPModel airSupport"), signal);
}
std::int32_t IAPModel::SetExtraGoldTokens(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::extraGoldTokens, count, ProductType::GoldenToken,
                      signal);
}
std::int32_t IAPModel::AddExtraGoldTokens(std::int32_t delta, CountSignal* signal) {
    return SetExtraGoldTokens(
        ClampedSum(Items().extraGoldTokens, delta, "IAPModel extraGoldTokens"), signal);
}
std::int32_t IAPModel::SetExtraSilverTokens(std::int32_t count, CountSignal* signal) {
    return SetCounter(&IAPConsumableItemsVo::extraSilverTokens, count, ProductType::SilverToken,
                      signal);
}
std::int32_t IAPModel::AddExtraSilverTokens(std::int32_t delta, CountSignal* signal) {
    return SetExtraSilverTokens(
        ClampedSum(Items().extraSilverTokens, delta, "IAPModel extraSilverTokens"), signal);
}

std::vector<ChestOpenPlace> IAPModel::GetChestsOfType(TimedChestType type) const {
    std::vector<ChestOpenPlace> places;
    for (const auto& [place, chests] : RefreshedQueue()) {
        // A place appears once per matching chest: two of this type at one place and one at
        // another give three entries.
        places.insert(places.end(), std::count(chests.begin(), chests.end(), type), place);
    }
    return places;
}

void IAPModel::AddToChestQueue(const ProductItem& item) {
    // A missing target string, or one that does not parse, falls back to Regular.
    const ChestOpenPlace place = Enum<ChestOpenPlace>::Parse(item.StringTarget.value_or(""))
                                     .value_or(ChestOpenPlace::Regular);
    // Target carries the chest type, so without it nothing is queued and no event is raised.
    if (!item.Target) {
        return;
    }
    // A chest queued by an earlier run is kept: the stored queue is the one that grows.
    if (!queueRead_) {
        RefreshedQueue();
    }
    auto& chests = chestQueue_[place];
    // A negative amount becomes 0 before the cast, which would otherwise turn it into a huge
    // count.
    chests.insert(chests.end(), static_cast<std::size_t>(std::max<std::int64_t>(item.Amount, 0)),
                  static_cast<TimedChestType>(*item.Target));
    SaveChestClaimQueue();
    // Reports the queue length at this place: 2 chests waiting plus an Amount of 3 gives 5.
    CurrencyChangedEvent.Invoke(ProductItem{ProductType::Chest,
                                            static_cast<std::int64_t>(chests.size()), item.Target,
                                            item.StringTarget});
}

}  // namespace sv
