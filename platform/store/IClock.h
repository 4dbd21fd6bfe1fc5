#pragma once

#include <cstdint>

namespace sv {

// Wall-clock time. Nothing in the game reads the system clock except through this, so tests
// can fix "now".
class IClock {
public:
    virtual ~IClock() = default;

    // Whole seconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcNowSeconds() const = 0;
    // Milliseconds since 1970-01-01 00:00 UTC.
    virtual std::int64_t UtcNowMilliseconds() const = 0;
    // The device's local date and time read as if it were UTC, in whole seconds since
    // 1970-01-01 00:00: the meta-game's timed claims and chest slots store these.
    virtual std::int64_t LocalNowSeconds() const = 0;
};

// The real clock of the machine.
class SystemClock : public IClock {
public:
    std::int64_t UtcNowSeconds() const override;
    std::int64_t UtcNowMilliseconds() const override;
    std::int64_t LocalNowSeconds() const override;
};

// A clock for tests: set or advance by hand. Local time is UTC plus a fixed offset.
class FakeClock : public IClock {
public:
    explicit FakeClock(std::int64_t utcMilliseconds = 0, std::int64_t localOffsetSeconds = 0)
        : utcMilliseconds_(utcMilliseconds), localOffsetSeconds_(localOffsetSeconds) {}

    std::int64_t UtcNowSeconds() const override;
    std::int64_t UtcNowMilliseconds() const override { return utcMilliseconds_; }
    std::int64_t LocalNowSeconds() const override { return UtcNowSeconds() + localOffsetSeconds_; }

    void SetUtcSeconds(std::int64_t seconds) { utcMilliseconds_ = seconds * 1000; }
    void SetUtcMilliseconds(std::int64_t milliseconds) { utcMilliseconds_ = milliseconds; }
    void SetLocalOffsetSeconds(std::int64_t offset) { localOffsetSeconds_ = offset; }
    void AdvanceSeconds(double seconds);

private:
    std::int64_t utcMilliseconds_;
    std::int64_t localOffsetSeconds_;
};

}  // namespace sv
