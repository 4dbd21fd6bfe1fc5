/*
 * Carries a tap on any of the pop-up's buttons to the clearing of its screen. The view turns each
 * click into OnClose and closes nothing itself; the mediator listens from OnRegister to OnRemove
 * and answers by clearing NoNetworkPopup through the screen signals.
 */
#include "game/ui/universal/NoNetworkPopupView.h"

#include <utility>

#include "game/data/screens/ScreenSignalsExt.h"
#include "game/data/screens/UniversalScreens.h"

namespace sv {

void NoNetworkPopupView::OnEnable() {
    MVCScreenView<>::OnEnable();
    for (const Ref<ButtonBase>& button : Buttons()) {
        if (button) {
            button->onClick.AddListener([this] { OnClose.Raise(); });
        }
    }
}

// Every listener goes, so a reopened pop-up hears each tap once.
void NoNetworkPopupView::OnDisable() {
    for (const Ref<ButtonBase>& button : Buttons()) {
        if (button) {
            button->onClick.RemoveAllListeners();
        }
    }
    MVCScreenView<>::OnDisable();
}

void NoNetworkPopupMediator::OnRegister() {
    closeToken_ = view->OnClose.Add([this] { Close(); });
}

void NoNetworkPopupMediator::OnRemove() {
    // Zero stands for no listener held, so a second OnRemove does nothing.
    if (const int token = std::exchange(closeToken_, 0); token != 0) {
        view->OnClose.Remove(token);
    }
}

void NoNetworkPopupMediator::Close() {
    ScreenSignalsExt::Clear(*screenSignals, UniversalScreens::NoNetworkPopup);
}

}  // namespace sv
