#pragma once

namespace sv {

// The templates of the level's HUD screens, under "Screens/" + key.
void RegisterHudScreenTemplates();

}  // namespace sv
