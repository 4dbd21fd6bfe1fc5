#include "platform/store/IClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace sv {

namespace {
// Floor division, so times before 1970 still round down to whole seconds.
std::int64_t FloorSeconds(std::int64_t milliseconds) {
    return milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
}
}  // namespace

std::int64_t SystemClock::UtcNowSeconds() const {
    return FloorSeconds(UtcNowMilliseconds());
}

std::int64_t SystemClock::UtcNowMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::LocalNowSeconds() const {
    const std::time_t now = static_cast<std::time_t>(UtcNowSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // timegm reads the broken-down local time as if it were UTC.
    return static_cast<std::int64_t>(timegm(&local));
}

std::int64_t FakeClock::UtcNowSeconds() const {
    return FloorSeconds(utcMilliseconds_);
}

void FakeClock::AdvanceSeconds(double seconds) {
    utcMilliseconds_ += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

}  // namespace sv
