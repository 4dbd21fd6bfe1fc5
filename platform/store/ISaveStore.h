#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/store/Serializer.h"

namespace sv {

// The game's key-value save store: each value is a record (or plain value) stored as JSON
// under a text key. Reading never loses anything: a value that cannot be read as the asked
// type logs an error naming the key and gives the default, and its stored text is first
// copied under "<key>.damaged", so the next save of the default leaves the player's text
// kept. Saves of several models go through one Transaction so that a save point lands whole.
class ISaveStore {
public:
    class Transaction;

    virtual ~ISaveStore() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every stored key, sorted.
    virtual std::vector<std::string> Keys() const = 0;

    // The stored JSON text of a key, untouched.
    virtual std::optional<std::string> LoadText(std::string_view key) const = 0;
    // Stores JSON text under a key; false (and an error logged) when it could not be written.
    virtual bool SaveText(std::string_view key, std::string_view text) = 0;

    template <Storable T>
    T Load(std::string_view key, T defaultValue) {
        const std::optional<std::string> text = LoadText(key);
        if (!text) {
            return defaultValue;
        }
        try {
            return Serializer::FromText<T>(*text, key);
        } catch (const StoreError& e) {
            KeepDamaged(key, *text, e.what());
            return defaultValue;
        }
    }

    // Where the unreadable text of `key` is kept: "<key>.damaged", then "<key>.damaged.2" and
    // on for a later damage that differs from the one kept.
    static std::string DamagedKey(std::string_view key, int copy = 1);

    template <Storable T>
    bool Save(std::string_view key, const T& value) {
        std::string& text = SaveBuffer();
        try {
            Serializer::WriteText(value, text);
        } catch (const StoreError& e) {
            Debug::LogError("Save store: cannot save \"" + std::string(key) + "\": " + e.what());
            MarkBatchFailed();
            return false;
        }
        return SaveText(key, text);
    }

    // Text literals are stored as text.
    bool Save(std::string_view key, const char* text) { return Save(key, std::string(text)); }

    // Starts a batch; batches nest. Nothing in a batch is visible to a later open of the
    // store until the outermost batch commits.
    Transaction BeginTransaction();

protected:
    // One text buffer per thread, reused by every save so that a save point allocates nothing
    // once the buffer has grown to the largest record.
    static std::string& SaveBuffer();
    // Logs why `text` cannot be read and copies it, once, under a damaged key.
    void KeepDamaged(std::string_view key, const std::string& text, const char* error);

    virtual void BeginBatch() = 0;
    // Commits the innermost batch; when anything in it failed it rolls back instead.
    virtual bool CommitBatch() = 0;
    virtual void RollbackBatch() = 0;
    // A save inside the current batch failed: its commit must roll back.
    virtual void MarkBatchFailed() = 0;
};

// A save point of several values, all or nothing: Commit keeps every save made since it
// began; leaving the scope without Commit (or any failed save in it) undoes them all.
class ISaveStore::Transaction {
public:
    explicit Transaction(ISaveStore& store);
    ~Transaction();
    Transaction(Transaction&& other) noexcept;
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    Transaction& operator=(Transaction&&) = delete;

    // True when every save of the batch is kept.
    bool Commit();
    void Rollback();
    bool isOpen() const { return store_ != nullptr; }

private:
    ISaveStore* store_;
};

}  // namespace sv
