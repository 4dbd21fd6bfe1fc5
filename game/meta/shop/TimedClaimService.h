#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game/data/enums/TransactionType.h"
#include "game/data/meta/ProductItem.h"
#include "game/data/meta/TimedClaimData.h"
#include "game/data/models/IGlobalModel.h"
#include "game/meta/shop/ShopDataService.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injectable.h"
#include "platform/store/IClock.h"
#include "platform/tasks/CancellationTokenSource.h"

namespace sv {

// The shop's timed claims: free and rewarded-ad products taken a few times per 6-hour window
// on the device's local clock. The table is saved whole with each claim; the window starts at
// a window's first claim. A window whose end has come counts as fresh at once, whether or not
// the watch loop (which stands still at a time scale of 0) has woken since.
class TimedClaimService : public Injectable {
public:
    static constexpr std::int64_t kWindowSeconds = 6 * 3600;
    static constexpr int kWatchMilliseconds = 1000;

    Inject<IGlobalModel> globalModel{this};
    Inject<ShopDataService> shopDataService{this};
    Inject<IClock> clock{this};

    TimedClaimService();
    ~TimedClaimService() override;

    // Loads and migrates the table, resets the windows that ended while the game was closed
    // and starts the watch loop.
    void PostConstruct() override;
    // Ends the watch loop.
    void Dispose();

    bool CanClaim(const ProductItem& item) const;
    // After a granted claim: one use less, a window opened at the first.
    void SetTimedClaim(const ProductItem& item, TransactionType transaction);
    void Claim(const ProductItem& item, std::int64_t start, std::int32_t usesLeft);
    // The end of the item's window; 0 when none is open.
    std::int64_t GetRefreshTime(const ProductItem& item) const;
    std::int32_t GetClaimsLeft(const ProductItem& item, TransactionType transaction) const;
    // The start of the item's window; 0 when none is open.
    std::int64_t GetLastClaimTime(const ProductItem& item) const;
    static int GetTimedClaimHours(const ProductItem&) { return 6; }
    static std::int32_t GetTimedClaimDefaultValue(const ProductItem& item,
                                                  TransactionType transaction);

    bool Initialized() const { return state_->initialized; }
    const TimedClaimProducts& Table() const { return state_->table; }

    // The table and the watch list, shared with the watch loop so that it never outlives them.
    struct State {
        TimedClaimProducts table;
        std::vector<std::pair<ProductItem, std::int64_t>> watchList;
        bool initialized = false;
    };

private:
    // The entry as it stands now: a window whose end has come reads as fresh.
    std::optional<TimedClaimEntry> Current(const ProductItem& item) const;
    void MigrateLegacy();

    std::shared_ptr<State> state_;
    CancellationTokenSource watch_;
};

}  // namespace sv
