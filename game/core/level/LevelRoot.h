#pragma once

#include "framework/context/MVCContextRoot.h"
#include "framework/screen/ScreenSignals.h"
#include "game/core/level/LevelContext.h"
#include "game/data/models/IIAPModel.h"
#include "platform/ioc/Inject.h"

namespace sv {

// The root of the "LevelContext" scene. Once its context has launched, level screens drop the
// safe area and the banner comes back after the level has faded in, unless ads are bought
// off or the device is offline.
class LevelRoot : public MVCContextRoot<LevelContext> {
public:
    static constexpr const char* kSceneName = "LevelContext";
    static constexpr const char* kManagersName = "Managers";
    static constexpr float GameplayFadeInDuration = 1.5f;

    Inject<ScreenSignals> screenSignals{this};
    Inject<IIAPModel> iapModel{this};

    // The scene: this root above "Managers", which holds one object per battlefield manager.
    static void RegisterScene();

protected:
    void AfterLaunchContext() override;
};

}  // namespace sv
