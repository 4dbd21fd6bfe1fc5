/*
 * Tracks how many timed claims an item has left and when its window ends. A table entry pairs a
 * window's start with the uses left, and a start of 0 means no window is open. PostConstruct loads
 * the table, merges the legacy data and starts the watch loop, so it has to run before claims are
 * read or made. CanClaim and GetClaimsLeft judge an item through Current, while SetTimedClaim
 * writes through Claim and then saves. The loop and the service work on the same table and watch
 * list through the shared state.
 */
#include "game/meta/shop/TimedClaimService.h"

#include "platform/tasks/Async.h"
#include "platform/tasks/Task.h"

namespace sv {

namespace {

// Bucks paid with a rewarded ad get 3 uses per window; free bucks, or another product type on
// either transaction, get 1.
std::int32_t DefaultUses(const ProductItem& item, TransactionType transaction) {
    return item.Type == ProductType::Bucks && transaction == TransactionType::RewardedAd ? 3 : 1;
}

// The uses of a fresh window for the item, when its product is still in the catalogue.
std::optional<std::int32_t> FreshUses(ShopDataService& data, const ProductItem& item) {
    const std::optional<Product> product = data.FindTimedClaimProduct(item);
    if (!product) {
        return std::nullopt;
    }
    return DefaultUses(item, product->Transaction);
}

// Wakes every second of game time and reopens the windows that ended. The resets are saved
// with the next claim.
Task<> WatchLoop(std::shared_ptr<TimedClaimService::State> state,
                 std::shared_ptr<ShopDataService> data, std::shared_ptr<IClock> clock,
                 CancellationToken token) {
    try {
        while (!token.IsCancellationRequested()) {
            co_await Async::Delay(TimedClaimService::kWatchMilliseconds, token);
            const std::int64_t now = clock->LocalNowSeconds();
            auto& watch = state->watchList;
            // Walks backwards because erasing shifts only the elements behind i, which have been
            // visited already.
            for (std::size_t i = watch.size(); i-- > 0;) {
                if (watch[i].second >= now) {
                    continue;
                }
                // Copied before the erase, which would invalidate a reference into the vector.
                const ProductItem item = watch[i].first;
                watch.erase(watch.begin() + static_cast<std::ptrdiff_t>(i));
                // A product that left the catalogue keeps its old table entry, yet it is no longer
                // watched.
                if (const auto uses = FreshUses(*data, item)) {
                    state->table.Set(item, {0, *uses});
                }
            }
        }
    } catch (...) {
        // A failure ends the loop; the windows still read as fresh once their end has come.
    }
}

}  // namespace

TimedClaimService::TimedClaimService() : state_(std::make_shared<State>()) {}

// Cancelling here as well as in Dispose stops the loop even when Dispose was not called. The loop
// holds its own shared pointers, so a wake after this still finds its state alive.
TimedClaimService::~TimedClaimService() { watch_.Cancel(); }

void TimedClaimService::PostConstruct() {
    state_->table = globalModel->GetTimedClaimProductData();
    // Has to follow the load, which replaces the whole table, and precede the loop below, so that
    // migrated windows are also reset or watched.
    MigrateLegacy();
    state_->initialized = true;
    const std::int64_t now = clock->LocalNowSeconds();
    for (auto& [item, entry] : state_->table) {
        const std::int64_t refresh = GetRefreshTime(item);
        if (refresh == 0) {
            continue;
        }
        if (refresh < now) {
            if (const auto uses = FreshUses(*shopDataService, item)) {
                // Written through the reference rather than with Set, so the table is not modified
                // as a container while it is being iterated.
                entry = {0, *uses};
            }
        } else {
            state_->watchList.emplace_back(item, refresh);
        }
    }
    WatchLoop(state_, shopDataService.get(), clock.get(), watch_.Token()).Forget();
}

void TimedClaimService::Dispose() { watch_.Cancel(); }

// Carries the two bucks entries of the old format over to the products that now sell them,
// replacing an entry the loaded table already had for the same item. Other old types are dropped,
// as is an entry whose product is not found. Clearing the old data at the end keeps a later start
// from laying it over newer claims.
void TimedClaimService::MigrateLegacy() {
    const std::optional<TimedClaimLegacy> legacy = globalModel->GetTimedClaimData();
    if (!legacy) {
        return;
    }
    for (const auto& [type, entry] : *legacy) {
        if (type != TimedClaimType::Bucks && type != TimedClaimType::AdBucks) {
            continue;
        }
        // The old ad bucks were the rewarded claim; the old plain bucks the free one.
        const TransactionType transaction =
            type == TimedClaimType::AdBucks ? TransactionType::RewardedAd : TransactionType::Free;
        if (const auto product =
                shopDataService->FindTimedClaimProduct(transaction, ProductType::Bucks)) {
            state_->table.Set(product->Item(), entry);
        }
    }
    globalModel->ClearOldTimedData();
}

std::optional<TimedClaimEntry> TimedClaimService::Current(const ProductItem& item) const {
    const TimedClaimEntry* entry = state_->table.Find(item);
    if (entry == nullptr) {
        return std::nullopt;
    }
    // A window opened at 1000 ends at 1000 + 21600 = 22600 and reads as fresh from that second on.
    // The watch loop rewrites the table only once the clock is past 22600. If the product is gone,
    // the stored entry is returned unchanged.
    if (entry->first != 0 && entry->first + kWindowSeconds <= clock->LocalNowSeconds()) {
        if (const auto uses = FreshUses(*shopDataService, item)) {
            return TimedClaimEntry{0, *uses};
        }
    }
    return *entry;
}

bool TimedClaimService::CanClaim(const ProductItem& item) const {
    const std::optional<TimedClaimEntry> entry = Current(item);
    // An item without an entry was not claimed yet, so it can be claimed.
    return !entry || entry->second > 0;
}

// Reads the stored entry, not Current, so an ended window still reports its past end until the
// table is reset.
std::int64_t TimedClaimService::GetRefreshTime(const ProductItem& item) const {
    const TimedClaimEntry* entry = state_->table.Find(item);
    return entry == nullptr || entry->first == 0 ? 0 : entry->first + kWindowSeconds;
}

std::int32_t TimedClaimService::GetClaimsLeft(const ProductItem& item,
                                              TransactionType transaction) const {
    const std::optional<TimedClaimEntry> entry = Current(item);
    // The transaction matters only for an item without an entry; otherwise the stored or refreshed
    // count decides.
    return entry ? entry->second : DefaultUses(item, transaction);
}

std::int64_t TimedClaimService::GetLastClaimTime(const ProductItem& item) const {
    const TimedClaimEntry* entry = state_->table.Find(item);
    return entry == nullptr ? 0 : entry->first;
}

std::int32_t TimedClaimService::GetTimedClaimDefaultValue(const ProductItem& item,
                                                          TransactionType transaction) {
    return DefaultUses(item, transaction);
}

// Does not check CanClaim, so callers do that first. For unclaimed rewarded-ad bucks the first
// call stores 3 - 1 = 2 uses and opens the window; the next one keeps that start and stores 1.
void TimedClaimService::SetTimedClaim(const ProductItem& item, TransactionType transaction) {
    const std::optional<TimedClaimEntry> entry = Current(item);
    if (entry) {
        Claim(item, entry->first, entry->second - 1);
    } else {
        Claim(item, 0, DefaultUses(item, transaction) - 1);
    }
    globalModel->SetTimedClaimProduct(state_->table);
}

void TimedClaimService::Claim(const ProductItem& item, std::int64_t start,
                              std::int32_t usesLeft) {
    // Only a start of 0 opens a window and adds a watch entry; later claims in the window keep its
    // start, so its end does not move.
    const bool opensWindow = start == 0;
    if (opensWindow) {
        start = clock->LocalNowSeconds();
    }
    state_->table.Set(item, {start, usesLeft});
    if (opensWindow) {
        state_->watchList.emplace_back(item, start + kWindowSeconds);
    }
}

}  // namespace sv
