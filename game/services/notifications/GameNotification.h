#pragma once

#include <string>

namespace sv {

// A chest-ready notification waiting to be scheduled.
class GameNotification {
public:
    double NotificationTime = 0.0;  // seconds from the moment of scheduling
    std::string Subtitle;           // the body
    std::string Title;
    int SlotIndex = 0;  // the chest slot it announces: its id stays the slot's
};

}  // namespace sv
