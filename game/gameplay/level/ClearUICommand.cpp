/*
 * Dispatches ClearLayerPanel once per layer, in ascending order; a maximum of 3 clears layers 0, 1
 * and 2.
 */
#include "game/gameplay/level/ClearUICommand.h"

#include "game/data/screens/ScreenLayers.h"

namespace sv {

void ClearUICommand::Execute() {
    for (std::int32_t layer = 0; layer < ScreenLayers::GetMaxLayerCount(); ++layer) {
        screenSignals->ClearLayerPanel.Dispatch(layer);
    }
}

}  // namespace sv
