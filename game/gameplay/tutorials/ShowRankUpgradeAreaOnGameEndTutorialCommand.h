#pragma once

#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

// The level's last flag asks for a higher rank: point at the rank area until it is reached.
class ShowRankUpgradeAreaOnGameEndTutorialCommand : public TutorialStepCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<ILevelConfigDataModel> levelConfig{this};

    static constexpr const char* kMessage = "Upgrade Your Rank To Continue Capturing";

protected:
    bool Begin() override;
    Routine Steps() override;
    std::optional<TutorialType> QueueKey() const override { return TutorialType::SHOW_RANK_AREA; }

private:
    bool RankReached() const {
        return rankArea_->buildingStatsVo.buildingLevel >= requiredRankIndexToFinish_;
    }

    std::shared_ptr<HqBuildingVo> rankArea_;
    std::int32_t requiredRankIndexToFinish_ = -1;
};

}  // namespace sv
