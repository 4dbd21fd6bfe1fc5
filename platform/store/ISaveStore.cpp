#include "platform/store/ISaveStore.h"

namespace sv {

std::string& ISaveStore::SaveBuffer() {
    thread_local std::string buffer;
    return buffer;
}

ISaveStore::Transaction ISaveStore::BeginTransaction() {
    return Transaction(*this);
}

ISaveStore::Transaction::Transaction(ISaveStore& store) : store_(&store) {
    store_->BeginBatch();
}

ISaveStore::Transaction::Transaction(Transaction&& other) noexcept : store_(other.store_) {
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
