#pragma once

namespace sv {

// The lobby's chest screens: the slot bar "Lobby/TimedChestLayout", the slot window
// "Lobby/TimedChestView" and the notification opt-in "Lobby/TimedChestNotification".
void RegisterTimedChestTemplates();

}  // namespace sv
