#pragma once

#include <fmt/format.h>

#include <string>

#include "platform/engine/Debug.h"

namespace sv {

// Fills a pattern that comes from data ("{0}"-style): a broken pattern never throws, it is
// logged and shown as it stands.
template <class... Args>
std::string SafeFormat(const std::string& pattern, const Args&... args) {
    try {
        return fmt::vformat(pattern, fmt::make_format_args(args...));
    } catch (const fmt::format_error& e) {
        Debug::LogError(fmt::format("Bad text pattern \"{0}\": {1}", pattern, e.what()));
        return pattern;
    }
}

}  // namespace sv
