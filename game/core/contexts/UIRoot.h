#pragma once

#include <memory>

#include "framework/context/MVCContextRoot.h"
#include "framework/screen/ScreenSignals.h"
#include "game/core/contexts/UIContext.h"
#include "game/services/notifications/NotificationService.h"
#include "game/ui/SafeAreaCanvas.h"
#include "game/ui/loading/LoadingScreen.h"
#include "platform/engine/Ref.h"

namespace sv {

// The root of the UI scene. It survives every later scene load, so the screens and their
// mediators last the whole run. It injects the scene's three services, sends the player to the
// lobby when asked, and covers the screens while a purchase is worked on.
class UIRoot : public MVCContextRoot<UIContext> {
public:
    static constexpr const char* kLobbySceneSet = "Lobby";

    // Placed with the root in the scene.
    Ref<SafeAreaCanvas> safeAreaCanvas;
    Ref<NotificationService> notificationService;
    Ref<LoadingScreen> loadingScreen;
    std::shared_ptr<ScreenSignals> screenSignals;

    void OnEnable() override;
    void OnDestroy() override;

    void OnTogglePurchaseOverlay(bool on);

protected:
    void AfterStartBeforeLaunchContext() override;

private:
    void InjectSceneServices();
    void OnExitToLobby();

    std::shared_ptr<UISignals> uiSignals_;
    int overlayToken_ = 0;
};

}  // namespace sv
