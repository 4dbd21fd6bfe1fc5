#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/signals/TutorialSignals.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// From the third level on, the first tent's rise (or its replay at the level's start) gives
// the airport its first level and a plane for free, once the airport may show and be built.
class OverrideAirportBuildingLevelCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kFromLevelIndex = 2;

    Inject<HqBuildingVo> hqBuildingVo{this};
    Inject<IRuntimeHqModel> hqModel{this};
    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<TutorialSignals> tutorialSignals{this};

    void Execute() override;
};

}  // namespace sv
