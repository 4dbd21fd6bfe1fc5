/*
 * Forwards each message to the engine log only if its level is at or above the current one, so
 * raising the level silences the lower ones.
 */
#include "kit/core/KitLog.h"

#include "platform/engine/Debug.h"

namespace sv {

void KitLog::Debug(std::string_view message) {
    if (Enabled(LogLevel::DEBUG)) {
        Debug::Log(message);
    }
}

void KitLog::Warning(std::string_view message) {
    if (Enabled(LogLevel::WARNING)) {
        Debug::LogWarning(message);
    }
}

void KitLog::Error(std::string_view message) {
    if (Enabled(LogLevel::ERROR)) {
        Debug::LogError(message);
    }
}

}  // namespace sv
