/*
 * Stores text by key in the save table and groups writes into nestable batches. Each public
 * operation takes the database lock and turns a StoreError into a log line plus false, an empty
 * result or a failed batch. batches_ is a stack with one entry per begun batch, the innermost
 * last, and its open entries mirror the database's savepoints. A failed write marks the innermost
 * entry, which makes CommitBatch roll back instead.
 */
#include "platform/store/SqliteSaveStore.h"

#include <sqlite3.h>

namespace sv {

namespace {
// SQLite returns a null pointer for a zero-length value, which becomes an empty string here. The
// explicit length keeps embedded zero bytes.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}
}  // namespace

SqliteSaveStore::SqliteSaveStore(std::shared_ptr<SqliteDatabase> database)
    : database_(std::move(database)),
      select_(*database_, "SELECT value FROM save WHERE key = ?1"),
      exists_(*database_, "SELECT 1 FROM save WHERE key = ?1"),
      upsert_(*database_,
              "INSERT INTO save (key, value) VALUES (?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
      delete_(*database_, "DELETE FROM save WHERE key = ?1") {}

// False means either no such key or a failed lookup; only the log tells them apart.
bool SqliteSaveStore::HasKey(std::string_view key) const {
    auto lock = database_->Lock();
    try {
        const bool found = exists_.Bind(1, key).Step();
        exists_.Reset();
        return found;
    } catch (const StoreError& e) {
        Debug::LogError("Save store: cannot look up \"" + std::string(key) + "\": " + e.what());
        return false;
    }
}

// A missing key and a failed read both give nullopt, while a stored empty text gives an engaged,
// empty string.
std::optional<std::string> SqliteSaveStore::LoadText(std::string_view key) const {
    auto lock = database_->Lock();
    try {
        std::optional<std::string> text;
        if (select_.Bind(1, key).Step()) {
            text = ColumnText(select_.handle(), 0);
        }
        select_.Reset();
        return text;
    } catch (const StoreError& e) {
        Debug::LogError("Save store: cannot read \"" + std::string(key) + "\": " + e.what());
        return std::nullopt;
    }
}

// Inside a batch, true means only that the row was written within the savepoint; a later rollback
// still removes it.
bool SqliteSaveStore::SaveText(std::string_view key, std::string_view text) {
    auto lock = database_->Lock();
    try {
        upsert_.Bind(1, key).Bind(2, text).Step();
        upsert_.Reset();
        return true;
    } catch (const StoreError& e) {
        Fail("save", key, e);
        return false;
    }
}

void SqliteSaveStore::DeleteKey(std::string_view key) {
    auto lock = database_->Lock();
    try {
        delete_.Bind(1, key).Step();
        delete_.Reset();
    } catch (const StoreError& e) {
        Fail("delete", key, e);
    }
}

void SqliteSaveStore::DeleteAll() {
    auto lock = database_->Lock();
    try {
        database_->Execute("DELETE FROM save");
    } catch (const StoreError& e) {
        Fail("delete", "every key", e);
    }
}

std::vector<std::string> SqliteSaveStore::Keys() const {
    auto lock = database_->Lock();
    std::vector<std::string> keys;
    try {
        // Prepared for this call alone and destroyed while the lock is still held. If a step
        // throws, the keys gathered so far are returned.
        SqliteDatabase::Statement all(*database_, "SELECT key FROM save ORDER BY key");
        while (all.Step()) {
            keys.push_back(ColumnText(all.handle(), 0));
        }
    } catch (const StoreError& e) {
        Debug::LogError(std::string("Save store: cannot list the keys: ") + e.what());
    }
    return keys;
}

// Pushes an entry even when the savepoint fails, so each begin still pairs with one commit or
// rollback.
void SqliteSaveStore::BeginBatch() {
    auto lock = database_->Lock();
    try {
        database_->BeginSavepoint();
        batches_.push_back({true, false});
    } catch (const StoreError& e) {
        // The batch could not start: its commit reports false.
        Debug::LogError(std::string("Save store: cannot start a batch: ") + e.what());
        batches_.push_back({false, true});
    }
}

bool SqliteSaveStore::CommitBatch() {
    auto lock = database_->Lock();
    if (batches_.empty()) {
        return false;
    }
    if (batches_.back().failed) {
        // Takes the lock a second time on this thread, which works because the mutex is recursive.
        RollbackBatch();
        return false;
    }
    try {
        // Released before the pop: if this throws, the entry is still there for RollbackBatch to
        // undo.
        database_->ReleaseSavepoint();
        batches_.pop_back();
        return true;
    } catch (const StoreError& e) {
        Debug::LogError(std::string("Save store: cannot commit a batch: ") + e.what());
        RollbackBatch();
        return false;
    }
}

// Failure travels outwards. If a write fails in an inner batch, its commit lands here, pops it and
// marks the outer one, whose own commit then rolls back and returns false too.
void SqliteSaveStore::RollbackBatch() {
    auto lock = database_->Lock();
    if (batches_.empty()) {
        return;
    }
    // An entry that never got a savepoint must not roll back, or it would undo the enclosing
    // batch's.
    if (batches_.back().open) {
        try {
            database_->RollbackSavepoint();
        } catch (const StoreError& e) {
            Debug::LogError(std::string("Save store: cannot roll back a batch: ") + e.what());
        }
    }
    batches_.pop_back();
    // Half a save point is no save point: the enclosing batch fails as well.
    MarkBatchFailed();
}

void SqliteSaveStore::MarkBatchFailed() {
    if (!batches_.empty()) {
        batches_.back().failed = true;
    }
}

// Used by the write paths only. Failed reads log for themselves and leave the batch able to
// commit.
void SqliteSaveStore::Fail(std::string_view what, std::string_view key, const std::exception& e) {
    Debug::LogError("Save store: cannot " + std::string(what) + " \"" + std::string(key) +
                    "\": " + e.what());
    MarkBatchFailed();
}

}  // namespace sv
