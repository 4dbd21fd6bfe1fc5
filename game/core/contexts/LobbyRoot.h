#pragma once

#include "framework/context/MVCContextRoot.h"
#include "framework/screen/ScreenSignals.h"
#include "game/core/contexts/LobbyContext.h"
#include "game/data/models/IIAPModel.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The root of the lobby scene: once the lobby is open, its screens use the whole screen and
// no banner shows.
class LobbyRoot : public MVCContextRoot<LobbyContext> {
public:
    Inject<ScreenSignals> screenSignals{this};
    Inject<IIAPModel> iapModel{this};

protected:
    void AfterLaunchContext() override;
};

}  // namespace sv
