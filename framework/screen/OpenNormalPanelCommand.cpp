/*
 * Copies the injected open arguments into a fresh PanelVO and dispatches it on DisplayPanel.
 */
#include "framework/screen/OpenNormalPanelCommand.h"

#include "framework/screen/PanelVO.h"

namespace sv {

void OpenNormalPanelCommand::Execute() {
    const OpenNormalPanelArgs& args = *ParamArgs;
    auto vo = std::make_shared<PanelVO>();
    vo->SetKey(args.PanelKey);
    // History entries are removed by name using the screen key, so both must match.
    vo->SetName(args.PanelKey);
    vo->SetLayerIndex(args.LayerIndex);
    vo->SetIgnoreHistory(args.IgnoreHistory);
    vo->SetLoadSync(args.LoadSync);
    vo->SetParams(args.PanelParam);
    screenSignals->DisplayPanel.Dispatch(vo);
}

}  // namespace sv
