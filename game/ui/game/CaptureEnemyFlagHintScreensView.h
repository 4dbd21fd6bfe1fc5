#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the capture-the-flag hint; its screen's behaviour comes with the screens.
class CaptureEnemyFlagHintScreensView : public MVCScreenView<> {};

class CaptureEnemyFlagHintScreensMediator : public Mediator {
public:
    Inject<CaptureEnemyFlagHintScreensView*> view{this};
};

}  // namespace sv
