#pragma once

#include <memory>
#include <vector>

#include "platform/store/ISaveStore.h"
#include "platform/store/SqliteDatabase.h"

namespace sv {

// The save store in the device's database: each Save outside a batch is atomic on its own;
// a Transaction is one savepoint, committed whole or not at all.
class SqliteSaveStore : public ISaveStore {
public:
    explicit SqliteSaveStore(std::shared_ptr<SqliteDatabase> database);

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;
    std::optional<std::string> LoadText(std::string_view key) const override;
    bool SaveText(std::string_view key, std::string_view text) override;

    const std::shared_ptr<SqliteDatabase>& database() const { return database_; }

protected:
    void BeginBatch() override;
    bool CommitBatch() override;
    void RollbackBatch() override;
    void MarkBatchFailed() override;

private:
    void Fail(std::string_view what, std::string_view key, const std::exception& e);

    std::shared_ptr<SqliteDatabase> database_;
    mutable SqliteDatabase::Statement select_;
    mutable SqliteDatabase::Statement exists_;
    SqliteDatabase::Statement upsert_;
    SqliteDatabase::Statement delete_;
    struct Batch {
        bool open = false;    // its savepoint exists
        bool failed = false;  // something in it failed: it must roll back
    };
    std::vector<Batch> batches_;
};

}  // namespace sv
