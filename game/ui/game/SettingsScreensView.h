#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the settings button bar; its screen's behaviour comes with the screens.
class SettingsScreensView : public MVCScreenView<> {};

class SettingsScreensMediator : public Mediator {
public:
    Inject<SettingsScreensView*> view{this};
};

}  // namespace sv
