#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

class CurrencyVo;

// The first levels begin with the dispenser's tags and the first tent: the tent, the charge
// area and the rank area stay locked until the tent is built, the tent alone opening once
// the tags are taken.
class ShowFirstTentTutorialCommand : public TutorialStepCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};

    static constexpr const char* kCollectMessage = "Collect Your Tags";
    static constexpr const char* kBuildMessage = "Build your first tent";

protected:
    void OnInit() override;
    void OnRemove() override;
    bool Begin() override;
    Routine Steps() override;
    std::optional<TutorialType> QueueKey() const override { return TutorialType::SHOW_FIRST_TENT; }

private:
    // Every zone of the headquarters open, whatever an earlier level left locked.
    void OpenEveryZone() const;
    void Lock(const std::shared_ptr<HqBuildingVo>& building, bool locked) const;
    void LockAll(bool locked);
    bool TagsTaken() const;
    bool TentBuilt() const { return tent_->buildingStatsVo.buildingLevel != 0; }

    std::shared_ptr<HqBuildingVo> dispenser_;
    std::shared_ptr<HqBuildingVo> tent_;
    // Tent, charge area and rank area, in the order they are locked.
    std::vector<std::shared_ptr<HqBuildingVo>> locked_;
    Ref<Transform> tagPile_;
};

}  // namespace sv
