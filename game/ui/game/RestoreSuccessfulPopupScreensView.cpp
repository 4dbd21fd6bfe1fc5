/*
 * Links the exit button to the screen signals while the note is enabled, and a click clears this
 * screen by name. The listener captures the view, so OnDisable unhooks it before the base class is
 * disabled.
 */
#include "game/ui/game/RestoreSuccessfulPopupScreensView.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/ui/ButtonHooks.h"

namespace sv {

void RestoreSuccessfulPopupScreensView::OnEnable() {
    InjectableMVCScreenView::OnEnable();
    if (exitButton) {
        exitToken_ = exitButton->onClick.AddListener(
            [this] { ScreenSignalsExt::Clear(*screenSignals, GameScreens::RestoreSuccessfulPopup); });
    }
}

void RestoreSuccessfulPopupScreensView::OnDisable() {
    UnhookAction(exitButton, exitToken_);
    InjectableMVCScreenView::OnDisable();
}

}  // namespace sv
