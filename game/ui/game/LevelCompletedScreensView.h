#pragma once

#include "framework/view/MVCScreenView.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// Shows the level-completed screen; its screen's behaviour comes with the screens.
class LevelCompletedScreensView : public MVCScreenView<> {};

class LevelCompletedScreensMediator : public Mediator {
public:
    Inject<LevelCompletedScreensView*> view{this};
};

}  // namespace sv
