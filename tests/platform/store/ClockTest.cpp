/*
 * Checks a clock that is set by hand and the system clock, both read in UTC and in local seconds.
 */
#include "platform/store/IClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace sv {
namespace {

TEST(Clock, FakeClockMovesOnlyWhenTold) {
    // Starts at 1500 milliseconds with local time 3600 seconds ahead, so UTC reads 1 and local
    // 3601. Adding 0.75 seconds makes 2250 milliseconds.
    FakeClock clock(1500, 3600);
    EXPECT_EQ(clock.UtcNowSeconds(), 1);
    EXPECT_EQ(clock.LocalNowSeconds(), 3601);
    clock.AdvanceSeconds(0.75);
    EXPECT_EQ(clock.UtcNowMilliseconds(), 2250);
    clock.SetUtcMilliseconds(-1);
    EXPECT_EQ(clock.UtcNowSeconds(), -1);  // floors, never rounds toward zero
}

TEST(Clock, LocalTimeIsTheWallClockReadAsUtc) {
    const SystemClock clock;
    const std::int64_t utc = clock.UtcNowSeconds();
    const std::time_t now = static_cast<std::time_t>(utc);
    std::tm local{};
    localtime_r(&now, &local);
    // The clock is read anew for each value, so two seconds of slack cover a tick between the
    // reads.
    EXPECT_NEAR(static_cast<double>(clock.LocalNowSeconds() - utc),
                static_cast<double>(local.tm_gmtoff), 2.0);
    EXPECT_NEAR(static_cast<double>(clock.UtcNowMilliseconds() / 1000), static_cast<double>(utc),
                2.0);
}

}  // namespace
}  // namespace sv
