#pragma once

#include <string>

#include "game/data/utils/TimeExtensions.h"

namespace sv {

// The chest timers' texts.
struct TimedChestCountdown {
    // "hh:mm:ss" of the time left, with every whole hour counted (a day and one hour read
    // "25:00:00"); nothing left reads "00:00:00".
    static std::string Text(DateTime unlock, DateTime now);
    // The same for a whole duration in minutes.
    static std::string Text(int minutes);
    // Whole seconds of the game clock; the timers write at most once in each.
    static int GameSecond();
};

}  // namespace sv
