#include "game/ui/lobby/CharacterUnluckScreensWindow.h"

#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"

namespace sv {

void CharacterUnluckScreensWindow::Awake() {
    InjectableMVCScreenView<>::Awake();
    claim_.Hook(calimBtn, [this] { OnClaimedClick(); });
}

void CharacterUnluckScreensWindow::OnDestroy() {
    claim_.Unhook();
    InjectableMVCScreenView<>::OnDestroy();
}

// The screen goes, then the claim is stored: whoever waits for the close reads the flag a
// frame later.
void CharacterUnluckScreensWindow::OnClaimedClick() {
    ScreenSignalsExt::Clear(*screenSignals, LobbyScreens::CharacterUnlocked);
    globalModel->SetCharacterUnlocked(true);
}

}  // namespace sv
