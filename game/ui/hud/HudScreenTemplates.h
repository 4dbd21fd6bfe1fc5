#pragma once

namespace sv {

// The templates of the level's HUD screens, under "Screens/" + key.
void RegisterHudScreenTemplates();
// The HUD's windows and guidance: the building upgrade choice, the rate-us prompt, the
// location indicator and the capture-flag hint.
void RegisterHudWindowTemplates();

}  // namespace sv
