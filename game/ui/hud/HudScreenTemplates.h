#pragma once

namespace sv {

// The templates of the level's HUD screens, under "Screens/" + key.
void RegisterHudScreenTemplates();
// The HUD's pausing windows: the building upgrade choice and the rate-us prompt.
void RegisterHudWindowTemplates();

}  // namespace sv
