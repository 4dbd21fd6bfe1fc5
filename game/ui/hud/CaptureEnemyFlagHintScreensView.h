/*
 * Declares a hint banner and the mediator that feeds it. The mediator does all the reading from
 * models and signals, while the view only knows its text and its tween. The wording sits in a
 * static function, so it depends on nothing but its arguments.
 */
#pragma once

#include <cstdint>
#include <string>

#include "framework/view/MVCScreenView.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/models/IPlayerModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

// The pulsing banner that names the flag to take once a section's enemies are dead.
class CaptureEnemyFlagHintScreensView : public MVCScreenView<> {
public:
    // Target scale on all three axes. One way takes kPulseSeconds, so a full swing out and back
    // lasts 2 seconds.
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 1.0f;

    Ref<Text> hintText;

    void SetFlagIndex(std::int32_t index, bool isLast, bool lowerRank);
    static std::string HintFor(std::int32_t index, bool isLast, bool lowerRank);

    void OnEnable() override;
    void OnDisable() override;

private:
    // The endless pulse, started in OnEnable and killed in OnDisable.
    Tween pulse_;
};

class CaptureEnemyFlagHintScreensMediator : public Mediator {
public:
    Inject<CaptureEnemyFlagHintScreensView*> view{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<ILevelConfigDataModel> levelConfigDataModel{this};
    Inject<IPlayerModel> playerModel{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void SetUp();

    // True between OnRegister and OnRemove, so listeners are only removed after they were added.
    bool registered_ = false;
};

}  // namespace sv
