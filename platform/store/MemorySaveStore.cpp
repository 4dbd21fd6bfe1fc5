/*
 * Keeps saved texts in a map and builds batches from whole copies of it. BeginBatch pushes a
 * snapshot, CommitBatch drops it and RollbackBatch puts it back, so batches nest as a stack and
 * the last one begun ends first.
 */
#include "platform/store/MemorySaveStore.h"

namespace sv {

bool MemorySaveStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemorySaveStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
}

void MemorySaveStore::DeleteAll() {
    values_.clear();
}

std::vector<std::string> MemorySaveStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, text] : values_) {
        keys.push_back(key);
    }
    return keys;
}

std::optional<std::string> MemorySaveStore::LoadText(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemorySaveStore::SaveText(std::string_view key, std::string_view text) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::string(text);
    } else {
        values_.emplace(std::string(key), std::string(text));
    }
    return true;
}

void MemorySaveStore::BeginBatch() {
    batches_.push_back({values_, false});
}

bool MemorySaveStore::CommitBatch() {
    if (batches_.empty()) {
        return false;
    }
    // The commit of a failed batch turns into a rollback, which in turn marks the batch around it.
    if (batches_.back().failed) {
        RollbackBatch();
        return false;
    }
    batches_.pop_back();
    return true;
}

void MemorySaveStore::RollbackBatch() {
    if (batches_.empty()) {
        return;
    }
    values_ = std::move(batches_.back().before);
    // Pop before marking, so that the mark lands on the enclosing batch. With two open, rolling
    // back the inner one makes the outer commit return false as well.
    batches_.pop_back();
    // An inner batch that fails takes its outer batches down with it.
    MarkBatchFailed();
}

void MemorySaveStore::MarkBatchFailed() {
    if (!batches_.empty()) {
        batches_.back().failed = true;
    }
}

}  // namespace sv
