#pragma once

#include <cstdint>

#include "platform/engine/Time.h"
#include "platform/store/IClock.h"

namespace sv {

// A clock that runs with the game's own frames from a fixed moment, so a scripted run reads
// the same "now" at the same frame on every machine and every run.
class GameTimeClock : public IClock {
public:
    explicit GameTimeClock(std::int64_t startUtcMilliseconds) : startUtcMilliseconds_(startUtcMilliseconds) {}

    std::int64_t UtcNowMilliseconds() const override {
        return startUtcMilliseconds_ + static_cast<std::int64_t>(Time::unscaledTimeAsDouble() * 1000.0);
    }
    std::int64_t UtcNowSeconds() const override { return UtcNowMilliseconds() / 1000; }
    std::int64_t LocalNowSeconds() const override { return UtcNowSeconds(); }

private:
    std::int64_t startUtcMilliseconds_;
};

}  // namespace sv
