/*
 * Takes a completed purchase through a duplicate check, a save transaction, the store's finish
 * call and the announcement, in that order. The id list under kKey is loaded afresh for each check
 * and each append, so the ledger itself caches nothing. A purchase with an empty transaction id
 * skips the check, the list and the finish call.
 */
#include "game/meta/shop/PurchaseLedger.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"
#include "platform/sdk/IPurchaseLayer.h"

namespace sv {

PurchaseLedger::PurchaseLedger(std::shared_ptr<ISaveStore> saveStore, IPurchaseLayer& purchases)
    : saveStore_(std::move(saveStore)), purchases_(purchases) {}

std::vector<std::string> PurchaseLedger::Ids() const {
    return saveStore_->Load(kKey, std::vector<std::string>{});
}

bool PurchaseLedger::Contains(const std::string& transactionId) const {
    const std::vector<std::string> ids = Ids();
    return std::find(ids.begin(), ids.end(), transactionId) != ids.end();
}

bool PurchaseLedger::SaveGrant(const StoreProduct& purchase, const PurchaseGrant& grant) const {
    // Leaving without a commit (a failed save, a throwing grant) undoes every save in it.
    ISaveStore::Transaction save = saveStore_->BeginTransaction();
    try {
        if (grant.save) {
            grant.save();
        }
    } catch (const std::exception& e) {
        Debug::LogException(e, "Purchase grant");
        return false;
    }
    if (!purchase.transactionId.empty()) {
        std::vector<std::string> ids = Ids();
        ids.push_back(purchase.transactionId);
        // New ids go to the end, so the front holds the oldest: with 500 stored, the append makes
        // 501 and the erase drops one.
        if (ids.size() > kKeptIds) {
            ids.erase(ids.begin(), ids.end() - static_cast<std::ptrdiff_t>(kKeptIds));
        }
        saveStore_->Save(kKey, ids);
    }
    return save.Commit();
}

PurchaseLedger::Result PurchaseLedger::Process(const StoreProduct& purchase,
                                               const PurchaseGrant& grant) const {
    const std::string& transaction = purchase.transactionId;
    // A known id means an earlier run committed the grant but may have stopped before finishing
    // with the store, so only the finish call is made, with no second save or announcement.
    if (!transaction.empty() && Contains(transaction)) {
        purchases_.FinishTransaction(transaction);
        return Result::AlreadyGranted;
    }
    if (!SaveGrant(purchase, grant)) {
        Debug::LogError("Purchase of \"" + purchase.id + "\" (" + transaction +
                        ") could not be saved; the store hands it again at the next start");
        return Result::NotSaved;
    }
    if (!transaction.empty()) {
        purchases_.FinishTransaction(transaction);
    }
    if (grant.announce) {
        grant.announce();
    }
    return Result::Granted;
}

}  // namespace sv
