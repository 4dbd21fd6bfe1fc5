/*
 * Converts between Unix seconds and dates, and shortens a duration to at most two units.
 * ToDateTime settles 0 and below itself and leaves the upper limit to FromUnixTimestamp.
 */
#include "game/data/utils/TimeExtensions.h"

#include <fmt/format.h>

#include <cmath>

namespace sv {

DateTime TimeExtensions::ToDateTime(std::int64_t unixSeconds) {
    return unixSeconds <= 0 ? MinValue : FromUnixTimestamp(unixSeconds);
}

DateTime TimeExtensions::FromUnixTimestamp(std::int64_t unixSeconds) {
    using std::chrono::seconds;
    // The limits are compared in seconds, before the sum below turns the count into microseconds,
    // where a huge value would overflow.
    const std::int64_t first = std::chrono::floor<seconds>(MinValue - UnixEpoch).count();
    const std::int64_t last = std::chrono::floor<seconds>(MaxValue - UnixEpoch).count();
    if (unixSeconds < first) {
        return MinValue;
    }
    if (unixSeconds > last) {
        return MaxValue;
    }
    return UnixEpoch + seconds(unixSeconds);
}

std::int64_t TimeExtensions::ToUnixTimestamp(DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time - UnixEpoch).count();
}

std::int64_t TimeExtensions::AddUnixTimestampHours(std::int64_t unixSeconds, std::int32_t hours) {
    // Unsigned arithmetic wraps where a signed product would overflow.
    const auto product = static_cast<std::uint32_t>(hours) * 3600u;
    // The product turns signed before it is widened, so -1 hour subtracts 3600, while 600000 hours
    // wrap to -2134967296.
    return unixSeconds + static_cast<std::int32_t>(product);
}

std::string TimeExtensions::ToPrettyShortTimeString(TimeSpan span) {
    const double totalSeconds = span.count();
    const auto wholeMinutes = static_cast<std::int64_t>(std::trunc(totalSeconds / 60.0));
    // 3900 seconds are 65 whole minutes, shown as "1h 5m". A negative span fails both unit tests,
    // so -90 seconds stay "-90s".
    if (totalSeconds / 3600.0 >= 1.0) {
        return fmt::format("{}h {}m", static_cast<std::int64_t>(totalSeconds / 3600.0),
                           wholeMinutes % 60);
    }
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(totalSeconds));
    if (totalSeconds / 60.0 >= 1.0) {
        return fmt::format("{}m {}s", wholeMinutes, wholeSeconds % 60);
    }
    return fmt::format("{}s", wholeSeconds);
}

}  // namespace sv
