#pragma once

#include <functional>
#include <string>

#include "framework/command/MVCCommand.h"
#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IIAPModel.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/ModelSignals.h"

namespace sv {

// Answers a request for a rewarded video: a video coupon stands in when allowed and owned;
// otherwise the video shows when the game is online and one is ready. The caller hears once
// whether the reward was earned; the command lives until then.
class ShowRewardedCommand : public MVCCommand<> {
public:
    // True while a rewarded video is on screen.
    static inline bool TEMP_IS_REW_VISIBILE = false;

    Inject<std::string> source{this};
    Inject<bool> allowCoupons{this};
    Inject<std::function<void(bool)>> onCompleted{this};
    Inject<IIAPModel> iapModel{this};
    Inject<ModelSignals> modelSignals{this};
    Inject<AdSignals> adSignals{this};
    Inject<ScreenSignals> screenSignals{this};

    void Execute() override;

private:
    void SpendCoupon();
    void ShowVideo();
    void Finish(bool rewarded);

    bool rewarded_ = false;
    bool finished_ = false;
};

}  // namespace sv
