/*
 * Stores a yes or no through the injected model and hides its own object after either answer. The
 * button hooks are made in Awake and dropped in OnDestroy before the base class ends.
 */
#include "game/ui/lobby/TimedChestNotificationWindow.h"

#include "platform/engine/GameObject.h"

namespace sv {

void TimedChestNotificationWindow::Awake() {
    InjectableMVCScreenView<>::Awake();
    close_.Hook(closeBtn, [this] { OnClose(); });
    accept_.Hook(acceptBtn, [this] { AcceptNotifications(); });
}

void TimedChestNotificationWindow::OnDestroy() {
    close_.Unhook();
    accept_.Unhook();
    InjectableMVCScreenView<>::OnDestroy();
}

void TimedChestNotificationWindow::AcceptNotifications() {
    globalModel->SetChestNotifications(true);
    SetActive(false);
}

void TimedChestNotificationWindow::OnClose() {
    SetActive(false);
    globalModel->SetChestNotifications(false);
}

void TimedChestNotificationWindow::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace sv
