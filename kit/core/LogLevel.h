#pragma once

namespace sv {

// How much the kit prints: a message is printed when the settings' level is at or below it.
enum class LogLevel { DEBUG = 0, WARNING = 1, ERROR = 2, FATAL = 3 };

}  // namespace sv
