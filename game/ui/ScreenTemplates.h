#pragma once

namespace sv {

// The screen templates that exist so far, under "Screens/" + key: the lobby footer, the
// purchase overlay and the level's HUD.
void RegisterScreenTemplates();

}  // namespace sv
