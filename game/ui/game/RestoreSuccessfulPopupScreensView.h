#pragma once

#include "framework/screen/ScreenSignals.h"
#include "game/ui/core/ButtonBase.h"
#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The note that earlier purchases were restored; its exit button closes it.
class RestoreSuccessfulPopupScreensView : public InjectableMVCScreenView<> {
public:
    Inject<ScreenSignals> screenSignals{this};

    Ref<ButtonBase> exitButton;

    void OnEnable() override;
    void OnDisable() override;

private:
    int exitToken_ = -1;
};

class RestoreSuccessfulPopupScreensMediator : public Mediator {
public:
    Inject<RestoreSuccessfulPopupScreensView*> view{this};
};

}  // namespace sv
