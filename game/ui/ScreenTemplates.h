#pragma once

namespace sv {

// The screen templates that exist so far, under "Screens/" + key: the lobby footer, the
// level's HUD, the level-completed window, and the network and ad pop-ups with the purchase
// overlay.
void RegisterScreenTemplates();

}  // namespace sv
