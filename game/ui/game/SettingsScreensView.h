#pragma once

#include "game/ui/core/InjectableMVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the settings button bar; its screen's behaviour comes with the screens.
class SettingsScreensView : public InjectableMVCScreenView<> {};

class SettingsScreensMediator : public Mediator {
public:
    Inject<SettingsScreensView*> view{this};
};

}  // namespace sv
