#pragma once

#include <cstdint>

#include "platform/engine/Time.h"
#include "platform/store/IClock.h"

namespace sv {

// A clock that runs with the game's own frames from a fixed moment, so a scripted run reads
// the same "now" at the same frame on every machine and every run. A script may move it on
// without running frames, as time passes for a phone left in a pocket.
class GameTimeClock : public IClock {
public:
    explicit GameTimeClock(std::int64_t startUtcMilliseconds) : startUtcMilliseconds_(startUtcMilliseconds) {}

    std::int64_t UtcNowMilliseconds() const override {
        return startUtcMilliseconds_ + movedMilliseconds_ +
               static_cast<std::int64_t>(Time::unscaledTimeAsDouble() * 1000.0);
    }
    std::int64_t UtcNowSeconds() const override { return UtcNowMilliseconds() / 1000; }
    std::int64_t LocalNowSeconds() const override { return UtcNowSeconds(); }

    void MoveOn(std::int64_t milliseconds) { movedMilliseconds_ += milliseconds; }

private:
    std::int64_t startUtcMilliseconds_;
    std::int64_t movedMilliseconds_ = 0;
};

}  // namespace sv
