#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/StoreProduct.h"
#include "platform/store/ISaveStore.h"

namespace sv {

class IPurchaseLayer;

// What one paid purchase gives: `save` changes and saves the models, `announce` tells the game
// (signals, run-time effects) once the grant is kept.
struct PurchaseGrant {
    std::function<void()> save;
    std::function<void()> announce;
};

// The store transactions whose grant the save store holds, so that a purchase the store hands
// again after a crash is granted exactly once. The grant and its entry land in one save; only
// then is the store told to forget the transaction, and only then is the purchase announced.
class PurchaseLedger {
public:
    static constexpr const char* kKey = "processed_purchases";
    // The newest ids kept; the store never hands back a purchase that old.
    static constexpr std::size_t kKeptIds = 500;

    enum class Result {
        Granted,
        AlreadyGranted,  // only finished with the store
        NotSaved,        // nothing kept; the store hands it again at the next start
    };

    PurchaseLedger(std::shared_ptr<ISaveStore> saveStore, IPurchaseLayer& purchases);

    bool Contains(const std::string& transactionId) const;
    // `purchase` is the store's record of the completed purchase. A record without a transaction
    // id (a store that keeps none) is granted as it comes.
    Result Process(const StoreProduct& purchase, const PurchaseGrant& grant) const;

private:
    std::vector<std::string> Ids() const;
    // The grant and the ledger's new entry in one save; true when it is kept.
    bool SaveGrant(const StoreProduct& purchase, const PurchaseGrant& grant) const;

    std::shared_ptr<ISaveStore> saveStore_;
    IPurchaseLayer& purchases_;
};

}  // namespace sv
