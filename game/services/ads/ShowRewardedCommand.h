#pragma once

#include <functional>
#include <string>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/utils/RewardedFlowState.h"

namespace sv {

// Answers a request for a rewarded video: a video coupon stands in when allowed and owned;
// otherwise the video shows when the game is online and one is ready. The caller hears once
// whether the reward was earned (a video closed before its payout answers false); the command
// lives until the video has closed.
class ShowRewardedCommand : public MVCCommand<> {
public:
    // True while a rewarded video asked for here is on screen.
    static inline bool& TEMP_IS_REW_VISIBILE = RewardedFlowState::rewardedVisible;

    Inject<std::string> source{this};
    Inject<bool> allowCoupons{this};
    Inject<std::function<void(bool)>> callback{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<AdSignals> adSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;
    // The front end's two answers on the video path.
    void RewardedCallback(bool result);
    void ClosedCallback();

private:
    void SpendCoupon();
    void ShowVideo();
    // Calls the requester back, at most once.
    void Answer(bool result);
    void Finish(bool result);

    bool answered_ = false;
    bool released_ = false;
};

}  // namespace sv
