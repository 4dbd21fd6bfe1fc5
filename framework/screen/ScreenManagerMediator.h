#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/screen/IScreenModel.h"
#include "framework/screen/ScreenManager.h"
#include "framework/screen/ScreenSignals.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Carries out the screen signals on the manager's layers: checks requests, asks for their
// templates, places the screens that arrive and closes screens by layer.
//
// Each screen asked for is created when its own load ends, and a screen asked for later on the
// same layer then replaces it (the first closes with its notice). A request placed on a layer
// drops the older requests still loading there, so a layer ends on the screen asked for last
// whatever order the loads end in; one whose template is missing supersedes nothing. A clear
// drops the layer's requests.
class ScreenManagerMediator : public Mediator {
public:
    Inject<Ref<ScreenManager>> Manager{this};
    Inject<IScreenModel> screenModel{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;
    void OnDestroy() override;

    int layerCount() const { return static_cast<int>(Manager->Layers.size()); }

private:
    void OnDisplayPanel(const std::shared_ptr<IPanelVO>& vo);
    void OnAfterRetrievedPanel(const std::shared_ptr<IPanelVO>& vo,
                               const Ref<GameObject>& panelTemplate);
    void OnClearLayerPanel(const int& layer);
    void OnClearAll();
    void OnGoBackScreen();
    void OnCloseSplashLayer();

    void CreatePanel(const std::shared_ptr<IPanelVO>& vo, const GameObject& panelTemplate);
    void CloseSamePanels(Transform& layer, const std::string& key);
    void CloseLayerPanels(Transform& layer);
    void CloseAllPanels();
    void ClosePanel(IPanel& panel);
    static void StopInput(GameObject& screen);
    bool IsClosed(const PanelRef& panel) const;
    bool IsLayer(int index) const { return index >= 0 && index < layerCount(); }
    void StopListening();

    // Per layer, the requests still loading that may yet be placed, oldest first.
    std::vector<std::vector<std::shared_ptr<IPanelVO>>> pending_;
    // Per layer, how many screens were chosen: one chosen while the old screens close
    // supersedes the screen about to replace them.
    std::vector<unsigned> placements_;
    // Screens closed and waiting for the end of the frame, so they are not closed twice.
    std::vector<PanelRef> closed_;
    std::shared_ptr<ScreenSignals> listenedSignals_;
    bool splashListening_ = false;
};

}  // namespace sv
