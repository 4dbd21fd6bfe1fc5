/*
 * Holds the current texts and a stack of open batches. Reads go to the current texts, so a write
 * made inside a batch is visible at once, before any commit.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/store/ISaveStore.h"

namespace sv {

// The save store in memory, with the same batch rules as the database one (tests).
class MemorySaveStore : public ISaveStore {
public:
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;
    std::optional<std::string> LoadText(std::string_view key) const override;
    bool SaveText(std::string_view key, std::string_view text) override;

protected:
    void BeginBatch() override;
    bool CommitBatch() override;
    void RollbackBatch() override;
    void MarkBatchFailed() override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    // `before` is the full set of texts when the batch began; once `failed` is set, the batch can
    // only end in a rollback.
    struct Batch {
        Values before;
        bool failed = false;
    };

    Values values_;
    std::vector<Batch> batches_;
};

}  // namespace sv
