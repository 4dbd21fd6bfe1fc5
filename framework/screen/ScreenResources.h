#pragma once

#include <memory>
#include <string>

#include "framework/screen/ScreenSignals.h"

namespace sv {

// Where screen templates live: "Screens/" + key.
inline std::string ScreenTemplatePath(const std::string& key) {
    return "Screens/" + key;
}

// Hands a loaded template to the manager; a missing one is logged and handed on empty.
void DeliverPanelTemplate(ScreenSignals& signals, const std::shared_ptr<IPanelVO>& vo,
                          GameObject* panelTemplate);

}  // namespace sv
