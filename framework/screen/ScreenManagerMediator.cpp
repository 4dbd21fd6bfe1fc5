/*
 * Places and closes screens in answer to the shared screen signals. A display request waits in
 * pending_ while its template loads; when the template comes back, CreatePanel closes what the
 * request's rules name, instantiates the screen and lists it in the screen model. pending_ and
 * placements_ are indexed by layer and sized in OnRegister, so that must run before a request
 * arrives. Closing a screen goes through ClosePanel, and closed_ remembers the screens that still
 * exist until the frame ends.
 */
#include "framework/screen/ScreenManagerMediator.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace sv {

void ScreenManagerMediator::OnRegister() {
    Manager->Layers.clear();
    for (ScreenLayer* layer : Manager->GetComponentsInChildren<ScreenLayer>()) {
        Manager->Layers.emplace_back(layer);
    }
    // Both lists run parallel to Layers: the layer index of a request selects its slot in all
    // three, so they must be resized together.
    pending_.assign(Manager->Layers.size(), {});
    placements_.assign(Manager->Layers.size(), 0);

    // The handle is kept so that StopListening unsubscribes from the very object subscribed to
    // here.
    listenedSignals_ = screenSignals.get();
    auto& s = *listenedSignals_;
    s.AfterRetrievedPanel.AddListener(this, &ScreenManagerMediator::OnAfterRetrievedPanel);
    s.DisplayPanel.AddListener(this, &ScreenManagerMediator::OnDisplayPanel);
    s.ClearLayerPanel.AddListener(this, &ScreenManagerMediator::OnClearLayerPanel);
    s.ClearAll.AddListener(this, &ScreenManagerMediator::OnClearAll);
    s.GoBackScreen.AddListener(this, &ScreenManagerMediator::OnGoBackScreen);
    s.CloseSplashLayer.AddListener(this, &ScreenManagerMediator::OnCloseSplashLayer);
    splashListening_ = true;
}

void ScreenManagerMediator::OnRemove() {
    StopListening();
}

void ScreenManagerMediator::OnDestroy() {
    StopListening();  // the shared signals must never call a freed mediator
}

// Reached from both OnRemove and OnDestroy; resetting the handle makes the second call return at
// once.
void ScreenManagerMediator::StopListening() {
    if (!listenedSignals_) {
        return;
    }
    auto& s = *listenedSignals_;
    s.AfterRetrievedPanel.RemoveListener(this, &ScreenManagerMediator::OnAfterRetrievedPanel);
    s.DisplayPanel.RemoveListener(this, &ScreenManagerMediator::OnDisplayPanel);
    s.ClearLayerPanel.RemoveListener(this, &ScreenManagerMediator::OnClearLayerPanel);
    s.ClearAll.RemoveListener(this, &ScreenManagerMediator::OnClearAll);
    s.GoBackScreen.RemoveListener(this, &ScreenManagerMediator::OnGoBackScreen);
    s.CloseSplashLayer.RemoveListener(this, &ScreenManagerMediator::OnCloseSplashLayer);
    listenedSignals_.reset();
    splashListening_ = false;
}

void ScreenManagerMediator::OnDisplayPanel(const std::shared_ptr<IPanelVO>& vo) {
    if (vo == nullptr || vo->Key().empty()) {
        Debug::LogError("Panel is null");
        return;
    }
    const int layer = vo->LayerIndex();
    if (!IsLayer(layer)) {
        Debug::LogError("There is no layer " + std::to_string(layer));
        return;
    }
    // Queue before dispatching: a synchronous load delivers its template inside Dispatch, and
    // OnAfterRetrievedPanel drops a request it cannot find in the queue.
    pending_[layer].push_back(vo);
    screenSignals->RetrievePanel.Dispatch(vo, vo->LoadSync());
}

// An empty template: the request's load found nothing.
void ScreenManagerMediator::OnAfterRetrievedPanel(const std::shared_ptr<IPanelVO>& vo,
                                                  const Ref<GameObject>& panelTemplate) {
    if (vo == nullptr || !IsLayer(vo->LayerIndex())) {
        return;
    }
    auto& pending = pending_[vo->LayerIndex()];
    // Matched by pointer, so two requests for the same key stay distinct. With A, B, C pending and
    // B loaded first, A and B leave the queue and B is placed; A's template is then ignored on
    // arrival, while C can still replace B.
    const auto request = std::find(pending.begin(), pending.end(), vo);
    if (request == pending.end()) {
        return;  // a later open was placed first, or a clear cancelled it
    }
    if (!panelTemplate) {
        // A failed load withdraws only its own request; older ones may still be placed.
        pending.erase(request);
        return;
    }
    // The older requests lose to this one, whenever their loads end.
    pending.erase(pending.begin(), request + 1);
    CreatePanel(vo, *panelTemplate);
}

void ScreenManagerMediator::CreatePanel(const std::shared_ptr<IPanelVO>& vo,
                                        const GameObject& panelTemplate) {
    // Keep the layer by handle: closing screens runs listeners that may change the scene.
    const Ref<ScreenLayer>& screenLayer = Manager->Layers[vo->LayerIndex()];
    if (!screenLayer) {
        return;
    }
    const Ref<Transform> layer(screenLayer->transform());
    const int index = vo->LayerIndex();
    // Numbers this placement so that a nested one can be noticed. If the count goes from 4 to 5
    // here and a closing listener places another screen on this layer, the count becomes 6, and
    // the check after the closing steps abandons this one.
    const unsigned chosen = ++placements_[index];
    // Same-key screens go first because only this step removes their history entry; once closed by
    // the layer rule they would be skipped here and the entry would stay.
    if (vo->RemoveSamePanels()) {
        CloseSamePanels(*layer, vo->Key());
    }
    if (vo->RemoveLayer() && layer) {
        CloseLayerPanels(*layer);
    }
    if (vo->RemoveAll()) {
        CloseAllPanels();
    }
    if (!layer || placements_[index] != chosen) {
        return;  // a closing listener placed another screen here: the later one stays
    }

    GameObject* object = Object::Instantiate(&panelTemplate, layer.get());
    if (object == nullptr) {
        return;
    }
    auto* panel = object->GetComponent<IPanel>();
    auto* view = dynamic_cast<MVCView*>(panel);
    if (view == nullptr) {
        Debug::LogError("This is not a view!");
        Object::Destroy(object);  // nothing is left behind on the layer
        return;
    }
    const Ref<MVCView> placed(view);
    // The request must be set before CastParams, which reads the parameter from it, and both come
    // before the view initializes.
    panel->SetVo(vo);
    for (IPanel* receiver : object->GetComponents<IPanel>()) {
        receiver->CastParams();
    }
    view->Initialize();
    if (!placed || !layer) {
        return;  // the screen's own registration closed it again
    }
    object->transform()->SetParent(layer.get(), false);
    object->transform()->SetLocalScale(Vector3::one());
    if (!vo->IgnoreHistory()) {
        screenModel->AddToHistory(vo);
    }
    screenModel->CurrentPanels().push_back(PanelRef(*panel));
}

// Searches the whole subtree of the layer and collects handles first, since closing runs listeners
// that may change the hierarchy.
void ScreenManagerMediator::CloseSamePanels(Transform& layer, const std::string& key) {
    std::vector<PanelRef> same;
    for (IPanel* panel : layer.gameObject()->GetComponentsInChildren<IPanel>()) {
        if (panel->vo() != nullptr && panel->vo()->Key() == key) {
            same.emplace_back(*panel);
        }
    }
    for (const PanelRef& panel : same) {
        // A screen closed earlier in this frame is still found in the hierarchy; skipping it keeps
        // it from costing a second history entry. With history A, B, A and A open, the newest A is
        // removed here and placing A again restores A, B, A.
        if (panel && !IsClosed(panel)) {
            screenModel->RemoveHistoryEntry(key);
            ClosePanel(*panel.get());
        }
    }
}

// Looks at direct children only, and leaves children without a panel alone. History is not
// touched, so going back can reopen these screens.
void ScreenManagerMediator::CloseLayerPanels(Transform& layer) {
    std::vector<PanelRef> onLayer;
    for (const Transform* child : layer.children()) {
        if (auto* panel = child->gameObject()->GetComponent<IPanel>()) {
            onLayer.emplace_back(*panel);
        }
    }
    for (const PanelRef& panel : onLayer) {
        if (panel) {
            ClosePanel(*panel.get());
        }
    }
}

void ScreenManagerMediator::CloseAllPanels() {
    // Iterates over a copy because ClosePanel erases from the model's list.
    const IScreenModel::PanelList open = screenModel->CurrentPanels();
    for (const PanelRef& panel : open) {
        if (panel) {
            ClosePanel(*panel.get());
        }
    }
    // Only what was open: a screen that a closing listener opened meanwhile stays listed.
    std::erase_if(screenModel->CurrentPanels(), [&open](const PanelRef& panel) {
        return std::find(open.begin(), open.end(), panel) != open.end();
    });
}

// Closes a screen once, however many rules or listeners ask for it. It is marked closed and
// unlisted before OnPanelClosed is dispatched, so a listener that closes or opens screens sees the
// updated state.
void ScreenManagerMediator::ClosePanel(IPanel& panel) {
    const PanelRef ref(panel);
    if (IsClosed(ref)) {
        return;
    }
    // Drops the handles of screens that are gone by now, so the list does not grow with every
    // close.
    std::erase_if(closed_, [](const PanelRef& p) { return !p; });
    closed_.push_back(ref);
    std::erase(screenModel->CurrentPanels(), ref);

    const std::shared_ptr<IPanelVO> vo = panel.vo();
    StopInput(*panel.GetGameObject());
    Object::Destroy(panel.GetGameObject());
    if (vo == nullptr) {
        return;  // never placed by the manager: nobody waits for it
    }
    screenModel->ForgetParams(vo);
    screenSignals->OnPanelClosed.Dispatch(vo->Key(), vo->LayerIndex());
}

// The screen goes at the end of the frame; until then a tap passes it by, so a button of a
// screen closed by its own tap cannot be tapped again.
void ScreenManagerMediator::StopInput(GameObject& screen) {
    auto* group = screen.GetComponent<CanvasGroup>();
    if (group == nullptr) {
        group = screen.AddComponent<CanvasGroup>();
    }
    group->interactable = false;
    group->blocksRaycasts = false;
    group->ignoreParentGroups = false;
}

// Compares component identity, so another screen with the same key does not count as closed.
bool ScreenManagerMediator::IsClosed(const PanelRef& panel) const {
    return std::find(closed_.begin(), closed_.end(), panel) != closed_.end();
}

void ScreenManagerMediator::OnClearLayerPanel(const int& layer) {
    if (!IsLayer(layer)) {
        return;
    }
    // Loads under way are not stopped; their templates find no queued request and are ignored.
    // Clearing comes before closing so that a request made by a closing listener survives.
    pending_[layer].clear();
    if (const Ref<ScreenLayer>& screenLayer = Manager->Layers[layer]) {
        CloseLayerPanels(*screenLayer->transform());
    }
}

void ScreenManagerMediator::OnClearAll() {
    for (auto& pending : pending_) {
        pending.clear();
    }
    CloseAllPanels();
}

// Needs two entries, the current screen and the one before it. With A, B, C both C and B are
// removed and B is requested again; placing it appends it, which leaves A, B.
void ScreenManagerMediator::OnGoBackScreen() {
    auto& history = screenModel->History();
    if (history.size() <= 1) {
        return;
    }
    history.pop_back();
    const std::shared_ptr<IPanelVO> previous = history.back();
    history.pop_back();
    screenSignals->DisplayPanel.Dispatch(previous);
}

// Acts once per registration. While no splash is set it returns early and keeps listening.
void ScreenManagerMediator::OnCloseSplashLayer() {
    const Ref<Transform>& splash = Manager->SplashScreen;
    if (!splash || !splashListening_) {
        return;
    }
    Object::Destroy(splash->gameObject());
    listenedSignals_->CloseSplashLayer.RemoveListener(this,
                                                      &ScreenManagerMediator::OnCloseSplashLayer);
    splashListening_ = false;
}

}  // namespace sv
