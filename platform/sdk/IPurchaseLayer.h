#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/sdk/StoreProduct.h"

namespace sv {

enum class PurchaseStatus {
    Purchased,
    Failed,
    Cancelled,
    UnknownProduct,
    PurchaseInProgress,  // another buy had not ended yet
    NotInitialized,
};

struct PurchaseOutcome {
    PurchaseStatus status = PurchaseStatus::Failed;
    StoreProduct product;  // the store's record; only the id when the store does not know it

    bool success() const { return status == PurchaseStatus::Purchased; }
};

// The store's purchase layer. Every answer comes later, on the main loop.
class IPurchaseLayer {
public:
    using InitCallback = std::function<void(bool success)>;
    using BuyCallback = std::function<void(const PurchaseOutcome& outcome)>;
    using RestoreCallback = std::function<void(const std::vector<StoreProduct>& restored)>;

    virtual ~IPurchaseLayer() = default;

    virtual void Initialize(InitCallback callback) = 0;
    virtual bool IsInitialized() const = 0;
    // Raised once the store is ready.
    virtual int AddInitializedListener(std::function<void()> listener) = 0;
    virtual void RemoveInitializedListener(int token) = 0;

    // The store's record of one id; nothing before the store is ready or for an unknown id.
    virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
    // The records of the ids the store knows, in the order asked.
    std::vector<StoreProduct> Products(const std::vector<std::string>& ids) const;

    // Calls back exactly once, later. A completed purchase stays pending with the store, under
    // its transaction id, until the game finishes it.
    virtual void Buy(const std::string& id, BuyCallback callback) = 0;
    // The game has kept what the purchase gives; the store forgets the transaction.
    virtual void FinishTransaction(const std::string& transactionId) = 0;
    // Completed purchases not finished yet, oldest first.
    virtual std::vector<StoreProduct> PendingPurchases() const = 0;
    // Every start hands each purchase still pending to this handler, once the store is ready:
    // the answer of a run that ended before it finished the purchase.
    virtual void SetPendingPurchaseHandler(BuyCallback handler) = 0;
    virtual bool IsPurchaseInProgress() const = 0;
    // The owned products that are not used up, as the store remembers them.
    virtual void RestorePurchases(RestoreCallback callback) = 0;
    virtual bool IsOwned(const std::string& id) const = 0;

    // On when a buy starts, off when it ends; raised on the main thread.
    static EngineEvent<bool>& OverlayToggled();
};

}  // namespace sv
