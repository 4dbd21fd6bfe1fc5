/*
 * Lists the standard event types and maps each to the name it is sent under. The mapping is
 * constexpr and returns views of string literals, so a result stays valid for the whole run.
 */
#pragma once

#include <string_view>

namespace sv {

// Values follow the order of the list, from Install at 0 to ABTestEnd at 19; an entry put in the
// middle shifts all those after it.
enum class StandardEventType {
    Install,
    SessionStart,
    HardwareInfo,
    Screen,
    Button,
    Purchase,
    Subscription,
    AdCompleted,
    LevelStarted,
    LevelSucceeded,
    Retention,
    LevelFailed,
    Progress,
    Attribution,
    Log,
    AdStarted,
    AdStarting,
    AdRevenue,
    ABTestStart,
    ABTestEnd,
};

// The event name of a standard type; empty for the types that are never sent by name.
constexpr std::string_view StandardEventName(StandardEventType type) {
    switch (type) {
        case StandardEventType::Install:
            return "install";
        case StandardEventType::SessionStart:
            return "session_start";
        case StandardEventType::Screen:
            return "screen";
        case StandardEventType::Button:
            return "button";
        case StandardEventType::Purchase:
            return "purchase";
        case StandardEventType::Subscription:
            return "subscription";
        // The sent name differs from the enumerator here: a completed ad goes out as
        // "ad_displayed".
        case StandardEventType::AdCompleted:
            return "ad_displayed";
        case StandardEventType::LevelStarted:
            return "level_start";
        case StandardEventType::LevelSucceeded:
            return "level_success";
        case StandardEventType::Retention:
            return "retention";
        case StandardEventType::LevelFailed:
            return "level_failed";
        case StandardEventType::Progress:
            return "progress";
        case StandardEventType::Log:
            return "log";
        case StandardEventType::AdStarted:
            return "ad_started";
        case StandardEventType::AdStarting:
            return "ad_starting";
        case StandardEventType::AdRevenue:
            return "ad_revenue";
        case StandardEventType::ABTestStart:
            return "ab_start";
        case StandardEventType::ABTestEnd:
            return "ab_end";
        case StandardEventType::HardwareInfo:
        case StandardEventType::Attribution:
            return {};
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case, a compiler can warn when a new type lacks a name.
    return {};
}

}  // namespace sv
