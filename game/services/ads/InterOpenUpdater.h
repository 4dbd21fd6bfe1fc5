#pragma once

#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Watches the whole run for a resume after a pause, to show the app-open interstitial. Until
// the ad flow is in it watches without showing anything; a won level does not end it.
class InterOpenUpdater : public BaseUpdaterCommand {
protected:
    void OnLevelSuccess() override {}
};

}  // namespace sv
