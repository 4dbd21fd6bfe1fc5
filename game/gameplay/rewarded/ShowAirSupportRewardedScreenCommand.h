#pragma once

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "framework/update/IUpdateProvider.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "platform/engine/Routine.h"

namespace sv {

// The air-support offer of a starting combat: on the combats the level's rule picks, the
// pop-up comes a few seconds of real time in, unless the fight is already won.
class ShowAirSupportRewardedScreenCommand : public MVCCommand<> {
public:
    static constexpr float kOfferAfter = 4.0f;

    Inject<IPlayerModel> playerModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<ScreenSignals> screenSignals{this};
    Inject<IUpdateProvider> updateProvider{this};

    void Execute() override;
    void Cancel() override { updateProvider->StopCoroutine(wait_); }

    // `combatCount` counts this combat: the level's first has 1.
    static bool IsOfferDue(int levelIndex, int combatCount);

private:
    Routine OfferLater();

    RoutineHandle wait_;
};

}  // namespace sv
