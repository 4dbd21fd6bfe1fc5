/*
 * Turns a time left into text through one shared formatter; the span between two times is first
 * cut to whole seconds, so 90.9 s counts as 90.
 */
#include "game/ui/lobby/TimedChestCountdown.h"

#include <chrono>
#include <cstdint>

#include "game/ui/core/FakeTimer.h"
#include "platform/engine/Time.h"

namespace sv {

std::string TimedChestCountdown::Text(DateTime unlock, DateTime now) {
    return FakeTimer::Format(
        std::chrono::duration_cast<std::chrono::seconds>(unlock - now).count());
}

std::string TimedChestCountdown::Text(int minutes) {
    // Widened first, so the product is computed in 64 bits.
    return FakeTimer::Format(std::int64_t{minutes} * 60);
}

int TimedChestCountdown::GameSecond() {
    return static_cast<int>(Time::timeAsDouble());
}

}  // namespace sv
