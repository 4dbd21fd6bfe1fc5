#pragma once

#include <memory>
#include <string_view>

#include "framework/screen/ScreenSignals.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/vo/UnitVo.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Routine.h"

namespace sv {

// The revive offer: the soldier falling below a tenth of his health pauses the game and asks
// for a video. Once answered, the game runs again half a second of real time later; no new
// offer comes until he has healed above half his health.
class HealthRewardedUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr double kOfferBelow = 0.1;
    static constexpr double kRearmAbove = 0.5;
    static constexpr float kResumeAfter = 0.5f;
    static constexpr std::string_view kPauseHold = "HealthRewarded";

    Inject<IRuntimeUnitModel> runtimeUnitModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ScreenSignals> screenSignals{this};

protected:
    void OnInit() override;
    void OnRemove() override;
    void OnUpdate() override;

private:
    void OnAnswered();
    Routine ResumeRoutine();

    std::shared_ptr<UnitVo> _playerUnit;
    bool _hasShownLowHealthRewarded = false;
};

}  // namespace sv
