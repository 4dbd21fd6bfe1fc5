#pragma once

namespace sv {

// The settings bar and panel, each in its level and its lobby form.
void RegisterSettingsTemplates();

}  // namespace sv
