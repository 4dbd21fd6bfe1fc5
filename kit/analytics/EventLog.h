#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace sv {

// An endpoint's stack of written event texts, newest on top, bounded to the newest
// kCapacity texts. Saved oldest first in a length-prefixed file of its own, so a reload
// restores the stack exactly; a damaged file reads as nothing.
class EventLog {
public:
    static constexpr std::size_t kCapacity = 2000;

    void Push(std::string text);
    std::optional<std::string> Pop();
    // Puts texts taken off earlier back under the ones pushed since, oldest first; the
    // bound still keeps the newest.
    void PushUnder(const std::vector<std::string>& oldestFirst);
    // Oldest first.
    std::vector<std::string> Snapshot() const;
    std::size_t Count() const;
    void Clear();

    // Throws std::runtime_error when the file cannot be written.
    void Save(const std::string& path) const;
    // Pushes the file's texts in order; throws std::runtime_error on a missing or damaged
    // file (the stack is then left as it was).
    void Load(const std::string& path);

    static std::string Encode(const std::vector<std::string>& texts);
    static std::vector<std::string> Decode(const std::string& bytes);

private:
    void PushLocked(std::string text);

    mutable std::mutex mutex_;
    std::deque<std::string> texts_;  // back is the top
};

}  // namespace sv
