/*
 * Holds the parts of the save store that don't depend on where values are kept: the shared text
 * buffer, the keeping of unreadable texts and the transaction handle. A non-null store_ means the
 * handle still owes its batch one commit or rollback.
 */
#include "platform/store/ISaveStore.h"

namespace sv {

std::string& ISaveStore::SaveBuffer() {
    thread_local std::string buffer;
    return buffer;
}

std::string ISaveStore::DamagedKey(std::string_view key, int copy) {
    std::string side = std::string(key) + ".damaged";
    if (copy > 1) {
        side += "." + std::to_string(copy);
    }
    return side;
}

void ISaveStore::KeepDamaged(std::string_view key, const std::string& text, const char* error) {
    const std::string problem = std::string("Save store: cannot read ") + error;
    // The key is read again at every get: a text already kept is not copied a second time.
    for (int copy = 1;; ++copy) {
        const std::string side = DamagedKey(key, copy);
        const std::optional<std::string> kept = LoadText(side);
        if (kept && *kept != text) {
            continue;
        }
        if (!kept && !SaveText(side, text)) {
            Debug::LogError(problem + "; its text could not be kept");
            return;
        }
        Debug::LogError(problem + "; kept as \"" + side + "\"");
        return;
    }
}

ISaveStore::Transaction ISaveStore::BeginTransaction() {
    return Transaction(*this);
}

ISaveStore::Transaction::Transaction(ISaveStore& store) : store_(&store) {
    store_->BeginBatch();
}

ISaveStore::Transaction::Transaction(Transaction&& other) noexcept : store_(other.store_) {
    // The moved-from handle must not roll back the batch it gave away.
    other.store_ = nullptr;
}

ISaveStore::Transaction::~Transaction() {
    Rollback();
}

bool ISaveStore::Transaction::Commit() {
    if (!store_) {
        return false;
    }
    ISaveStore* store = store_;
    // Cleared before the call, so the destructor won't end the batch a second time, even when the
    // commit fails. A second Commit returns false.
    store_ = nullptr;
    return store->CommitBatch();
}

void ISaveStore::Transaction::Rollback() {
    if (store_) {
        ISaveStore* store = store_;
        store_ = nullptr;
        store->RollbackBatch();
    }
}

}  // namespace sv
