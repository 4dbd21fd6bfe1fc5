#pragma once

#include <vector>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/ui/core/ButtonBase.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Tells the player the network is missing. Its ok button, its close button and its dark
// background all close it.
class NoNetworkPopupView : public MVCScreenView<> {
public:
    NoNetworkPopupView() = default;
    NoNetworkPopupView(const NoNetworkPopupView& other)
        : MVCScreenView<>(other),
          okButton(other.okButton),
          closeButton(other.closeButton),
          closeBGButton(other.closeBGButton) {}

    Ref<ButtonBase> okButton;
    Ref<ButtonBase> closeButton;
    Ref<ButtonBase> closeBGButton;
    EngineEvent<> OnClose{"NoNetworkPopup.OnClose"};

    // The buttons are hooked while the view is enabled, afresh each time.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<ButtonBase>> Buttons() const { return {okButton, closeButton, closeBGButton}; }
};

class NoNetworkPopupMediator : public Mediator {
public:
    Inject<NoNetworkPopupView*> view{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void Close();

    int closeToken_ = 0;
};

}  // namespace sv
