#pragma once

namespace sv {

// The chest-opening screen "Universal/TimedChestOpen" and its reward holders
// "Prefabs/TimedChestOpen/RewardHolder_{1..6}" (one card place per reward) and
// "Prefabs/TimedChestOpen/RewardHolder_0" (a growing grid for any other count).
void RegisterTimedChestOpenTemplates();

}  // namespace sv
