#include "game/core/contexts/UIRoot.h"

#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"
#include "platform/ioc/BindingExtension.h"
#include "platform/sdk/IPurchaseLayer.h"

namespace sv {

void UIRoot::OnEnable() { Object::DontDestroyOnLoad(gameObject()); }

void UIRoot::AfterStartBeforeLaunchContext() {
    MVCContextRoot<UIContext>::AfterStartBeforeLaunchContext();
    InjectSceneServices();
    InjectionBinder& binder = *_typedContext->injectionBinder();
    uiSignals_ = BindingExtension::BindCrossContextSingletonInstance<UISignals>(binder);
    uiSignals_->OnExitToLobby.AddListener(this, &UIRoot::OnExitToLobby);
    screenSignals = BindingExtension::BindCrossContextSingletonInstance<ScreenSignals>(binder);
    overlayToken_ =
        IPurchaseLayer::OverlayToggled().Add([this](bool on) { OnTogglePurchaseOverlay(on); });
}

// They are placed in the scene and are not views, so nothing else injects them.
void UIRoot::InjectSceneServices() {
    InjectionBinder& binder = *_typedContext->injectionBinder();
    binder.Inject(*safeAreaCanvas);
    binder.Inject(*notificationService);
    binder.Inject(*loadingScreen);
}

// Not awaited: the switch goes on over the next frames while the level's own commands for
// the same signal run.
void UIRoot::OnExitToLobby() { loadingScreen->SwitchScene(kLobbySceneSet).Forget(); }

void UIRoot::OnTogglePurchaseOverlay(bool on) {
    if (on) {
        ScreenSignalsExt::Open(*screenSignals, UniversalScreens::ProcessingOverlay);
    } else {
        ScreenSignalsExt::Clear(*screenSignals, UniversalScreens::ProcessingOverlay);
    }
}

// The root lasts the run; only an engine reset or the quit takes it away.
void UIRoot::OnDestroy() {
    if (overlayToken_ != 0) {
        IPurchaseLayer::OverlayToggled().Remove(overlayToken_);
        overlayToken_ = 0;
    }
    if (uiSignals_) {
        uiSignals_->OnExitToLobby.RemoveListener(this, &UIRoot::OnExitToLobby);
        uiSignals_.reset();
    }
    MVCContextRoot<UIContext>::OnDestroy();
}

}  // namespace sv
