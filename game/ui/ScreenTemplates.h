#pragma once

namespace sv {

// The screen templates that exist so far, under "Screens/" + key: the lobby footer and the
// purchase overlay.
void RegisterScreenTemplates();

}  // namespace sv
