#pragma once

#include <string>

#include <fmt/format.h>

namespace sv {

// "mm:ss" of a countdown: the whole minutes and the whole seconds left over.
inline std::string CountdownText(float seconds) {
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace sv
