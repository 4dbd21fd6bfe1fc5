#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IIAPModel.h"

namespace sv {

// Kept for bindings that may ask for it: it leaves the banner as it is. Banners are shown by
// the screens and hidden by CheckIfBannerShouldBeHiddenCommand.
class SetBannerCommand : public MVCCommand<> {
public:
    Inject<IIAPModel> iapModel{this};
    bool state = false;

    void Execute() override {}
};

}  // namespace sv
