#pragma once

#include <string>

#include "framework/screen/ScreenSignals.h"
#include "framework/view/MVCScreenView.h"
#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class SpriteAsset;

// Celebrates a new rank: its badge and name beside the previous badge, for 2.35 s of game time.
class RankUpgradedScreensView : public MVCScreenView<> {
public:
    Ref<Image> currentRank;
    Ref<Image> prevRank;
    Ref<Text> currentRankText;

    void UpdateRanks(const SpriteAsset* current, const SpriteAsset* previous);
    // The next rank's name is not shown.
    void UpdateRankNames(const std::string& current, const std::string& next);
};

class RankUpgradedScreensMediator : public Mediator {
public:
    static constexpr float kShowSeconds = 2.35f;

    Inject<RankUpgradedScreensView*> view{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRankDataModel> rankDataModel{this};
    Inject<ScreenSignals> screenSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    bool registered_ = false;
    // Dies with the screen: a late clear would close whatever holds the layer by then.
    Tween closeDelay_;
};

}  // namespace sv
