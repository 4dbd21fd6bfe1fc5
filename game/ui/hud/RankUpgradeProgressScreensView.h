#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/view/MVCScreenView.h"
#include "game/data/models/IRankDataModel.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/CameraSignals.h"
#include "game/data/signals/GameplaySignals.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class SpriteAsset;

// The rank in progress: the current and the next badge with their names, and a bar of how
// much of the next rank the rank area has been paid.
class RankUpgradeProgressScreensView : public MVCScreenView<> {
public:
    Ref<Image> currentRank;
    Ref<Image> nextRank;
    Ref<Text> currentRankText;
    Ref<Text> nextRankText;
    Ref<Image> progressFill;
    // What hides and shows the panel.
    Ref<CanvasGroup> group;
    // Called every frame while the screen is up; set by the mediator.
    std::function<void()> onFrame;

    void UpdateRanks(const SpriteAsset* current, const SpriteAsset* next);
    void UpdateRankNames(const std::string& current, const std::string& next);
    void SetProgress(float fraction);
    void SetShown(bool shown);
    bool isShown() const { return !group || group->alpha() > 0.0f; }

    void Update() override {
        if (onFrame) {
            onFrame();
        }
    }
};

class RankUpgradeProgressScreensMediator : public Mediator {
public:
    // A camera pan hides the panel this long (game time).
    static constexpr float kPanHideSeconds = 2.0f;

    Inject<RankUpgradeProgressScreensView*> view{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IRankDataModel> rankDataModel{this};
    Inject<GameplaySignals> gameplaySignals{this};
    Inject<CameraSignals> cameraSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void RefreshRanks();
    void RefreshProgress();
    void OnPanToObject(const Ref<Transform>&);

    bool registered_ = false;
    Tween showAgain_;
};

}  // namespace sv
