#pragma once

#include <memory>
#include <vector>

#include "game/data/models/IPlayerModel.h"
#include "game/data/signals/AnalyticsSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/CurrencyHolderBuildingVo.h"
#include "game/gameplay/zones/BaseOnPlayerInteractableCommand.h"

namespace sv {

// While the soldier stands in a dispenser's zone its tags flow to him every 0.075 s: one of
// each type a step, five when the dispenser is well filled (more than 50 of a colour) as he
// enters. A full line is reported, and the wallet's total is never passed.
class HandleDispenserInteractableCommand : public BaseOnPlayerInteractableCommand {
public:
    static constexpr float defaultInteractTime = 0.075f;
    static constexpr int kFasterMoves = 5;
    static constexpr std::int32_t kFasterAbove = 50;

    Inject<IPlayerModel> playerModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<AnalyticsSignals> analyticsSignals{this};

    bool fasterInteraction() const { return fasterInteraction_; }

protected:
    void OnInteractableEnter(IInteractable& zone) override;
    void OnInteractableExit(IInteractable& zone) override;
    void OnUpdate() override;

private:
    static std::shared_ptr<CurrencyHolderBuildingVo> DispenserOf(IInteractable& zone);
    // One tag of the type, unless the line is full (reported) or the total is reached.
    void MoveOne(CurrencyVo& dispenser, CurrencyType type);

    std::vector<std::shared_ptr<CurrencyHolderBuildingVo>> currentBuildings_;
    float lastInteractTime_ = 0.0f;
    bool fasterInteraction_ = false;
};

}  // namespace sv
