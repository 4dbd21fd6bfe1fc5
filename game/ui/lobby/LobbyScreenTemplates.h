#pragma once

namespace sv {

// The lobby's screens under "Screens/" + key (campaign, footer, army, army information,
// character unlock) and the army list's entry "Prefabs/Army/ArmyEntry".
void RegisterLobbyScreenTemplates();

}  // namespace sv
