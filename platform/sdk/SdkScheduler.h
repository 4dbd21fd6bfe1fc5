#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace sv {

// The SDK stand-ins' clock of answers: an action runs on the main loop once the engine's
// unscaled time has passed its due moment, never in the frame it was scheduled in, so an
// answer always comes later than its request and a time scale of 0 holds nothing back.
// Actions of one due moment run in the order they were scheduled.
class SdkScheduler {
public:
    // `owner` ties the action to the object that asked: it is dropped once the owner is gone.
    void After(double unscaledSeconds, std::weak_ptr<const void> owner,
               std::function<void()> action);
    // Runs what is due now (the frame loop calls it at FrameStart).
    void Run();
    void Clear();
    std::size_t PendingCount() const { return queue_.size(); }

private:
    struct Entry {
        double due;
        std::int64_t frame;
        std::uint64_t sequence;
        std::weak_ptr<const void> owner;
        std::function<void()> action;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
    std::uint64_t nextSequence_ = 0;
};

}  // namespace sv
