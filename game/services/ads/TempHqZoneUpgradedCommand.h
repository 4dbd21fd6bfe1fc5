#pragma once

#include "framework/command/MVCCommand.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/data/vo/HqBuildingVo.h"

namespace sv {

// A rank-area upgrade has the screen (its rank-up show): no quick break for a few seconds.
class TempHqZoneUpgradedCommand : public MVCCommand<> {
public:
    static constexpr float kBlockSeconds = 4.0f;
    static inline float& tempDisableAdsTime = InterstitialFlowState::tempDisableAdsTime;

    Inject<HqBuildingVo> hqBuildingVo{this};

    void Execute() override;
};

}  // namespace sv
