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
// Each layer remembers the request it is waiting for; a template arriving for any other
// request (one asked for earlier, or one cancelled by a clear) is dropped, so the open asked
// for last wins whatever order the templates arrive in.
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
    bool IsClosed(const PanelRef& panel) const;
    bool IsLayer(int index) const { return index >= 0 && index < layerCount(); }
    void StopListening();

    // Per layer, the request whose template is awaited.
    std::vector<std::shared_ptr<IPanelVO>> awaited_;
    // Per layer, how many requests were placed: one asked for while the old screens close
    // supersedes the screen about to replace them.
    std::vector<unsigned> requestCount_;
    // Screens closed and waiting for the end of the frame, so they are not closed twice.
    std::vector<PanelRef> closed_;
    std::shared_ptr<ScreenSignals> listenedSignals_;
    bool splashListening_ = false;
};

}  // namespace sv
