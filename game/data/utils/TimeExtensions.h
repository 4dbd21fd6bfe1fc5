#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace sv {

// A point in time, taken at face value whatever its time zone, to the microsecond (enough
// range to hold the minimum date, 0001-01-01).
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;
using TimeSpan = std::chrono::duration<double>;

// Unix-time conversions and the short duration text of the timers.
class TimeExtensions {
public:
    static constexpr DateTime UnixEpoch{};
    static constexpr DateTime MinValue{
        std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}};
    // The last microsecond of 9999-12-31, the end of the calendar dates are read in.
    static constexpr DateTime MaxValue{
        std::chrono::sys_days{std::chrono::year{10000} / std::chrono::January / 1} -
        std::chrono::microseconds(1)};

    // MinValue for 0 or less, else the epoch plus the seconds.
    static DateTime ToDateTime(std::int64_t unixSeconds);
    // The epoch plus the seconds, held within MinValue and MaxValue (a damaged save's
    // timestamp cannot overflow the clock).
    static DateTime FromUnixTimestamp(std::int64_t unixSeconds);
    // Whole seconds since the epoch, truncated toward zero.
    static std::int64_t ToUnixTimestamp(DateTime time);
    // The seconds plus hours × 3600, the product wrapped to 32 bits as the stored data has it.
    static std::int64_t AddUnixTimestampHours(std::int64_t unixSeconds, std::int32_t hours);
    // "1h 5m", "3m 20s" or "59s" (and "-5s" for a negative span).
    static std::string ToPrettyShortTimeString(TimeSpan span);
};

}  // namespace sv
