#pragma once

#include <memory>

#include "framework/assets/KEY_PanelKey.h"

namespace sv {

// A screen request addressed by a panel key asset.
struct PanelSignalArgs {
    std::shared_ptr<IPanelKey> Key;
    int LayerIndex = 0;
    bool RemoveSamePanels = false;
    bool RemoveLayer = false;
    bool RemoveAll = false;
};

}  // namespace sv
