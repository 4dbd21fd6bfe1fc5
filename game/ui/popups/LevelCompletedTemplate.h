#pragma once

namespace sv {

// "Game/LevelCompleted": the reward and no-reward layouts and the slots-full warning.
void RegisterLevelCompletedTemplate();

}  // namespace sv
