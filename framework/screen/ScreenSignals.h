#pragma once

#include <string>

#include "framework/screen/IPanelVO.h"
#include "framework/screen/OpenNormalPanelArgs.h"
#include "framework/screen/SafeAreaBannerPosition.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The screen manager's signals; one shared instance. Callers open and close screens only
// through these.
class ScreenSignals {
public:
    // Open a screen by key (OpenNormalPanelCommand turns it into a PanelVO).
    Signal<OpenNormalPanelArgs> OpenPanel;
    // Place a request: the manager checks its key and layer and asks for the template.
    Signal<IPanelVO> DisplayPanel;
    // Load the template of a request; the flag asks for a synchronous load.
    Signal<IPanelVO, bool> RetrievePanel;
    // Close every screen on a layer.
    Signal<int> ClearLayerPanel;
    Signal<> ClearAll;
    // A request's load has ended: the manager creates the screen, or with an empty template
    // (none found) drops the request.
    Signal<IPanelVO, Ref<GameObject>> AfterRetrievedPanel;
    // Once per closed screen: its key and layer.
    Signal<std::string, int> OnPanelClosed;
    // Reopen the previous screen of the history.
    Signal<> GoBackScreen;
    // Remove the splash overlay.
    Signal<> CloseSplashLayer;
    Signal<SafeAreaBannerPosition> SafeAreaChanged;
};

}  // namespace sv
