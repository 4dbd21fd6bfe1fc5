#pragma once

namespace sv {

// The contents of the scenes that host the UI, battle and lobby contexts, with the screen
// templates they open. Registering again replaces the earlier contents.
void RegisterContextScenes();

}  // namespace sv
