#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the settings panel; its screen's behaviour comes with the screens.
class SettingsPanelScreensView : public InjectableMVCScreenView<> {};

class SettingsPanelScreensMediator : public Mediator {
public:
    Inject<SettingsPanelScreensView*> view{this};
};

}  // namespace sv
