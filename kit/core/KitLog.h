#pragma once

#include <string_view>

#include "kit/core/LogLevel.h"

namespace sv {

// The kit's messages, gated by the settings' LogLevel (WARNING until settings are loaded).
class KitLog {
public:
    static LogLevel level() { return level_; }
    static void SetLevel(LogLevel level) { level_ = level; }
    // True when a message of `at` is printed.
    static bool Enabled(LogLevel at) { return static_cast<int>(level_) <= static_cast<int>(at); }

    static void Debug(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    static void Reset() { level_ = LogLevel::WARNING; }

private:
    static inline LogLevel level_ = LogLevel::WARNING;
};

}  // namespace sv
