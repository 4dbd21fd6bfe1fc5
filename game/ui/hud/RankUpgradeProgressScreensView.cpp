/*
 * Shows the current and next rank with the progress between them, all read from the rank area
 * building. Sprites and names are refreshed at registration and on each rank upgrade, while
 * progress is recomputed whenever the view calls onFrame. A camera pan hides the panel through its
 * group's opacity, and a delayed call brings it back.
 */
#include "game/ui/hud/RankUpgradeProgressScreensView.h"

#include <algorithm>
#include <utility>

#include "game/data/ext/BuildingVoExt.h"
#include "game/ui/hud/RankVisuals.h"
#include "platform/tween/Tweens.h"

namespace sv {

void RankUpgradeProgressScreensView::UpdateRanks(const SpriteAsset* current, const SpriteAsset* next) {
    ShowRankSprite(currentRank, current);
    ShowRankSprite(nextRank, next);
}

void RankUpgradeProgressScreensView::UpdateRankNames(const std::string& current,
                                                     const std::string& next) {
    if (currentRankText) {
        currentRankText->SetText(RankNameUpperCase(current));
    }
    if (nextRankText) {
        nextRankText->SetText(RankNameUpperCase(next));
    }
}

void RankUpgradeProgressScreensView::SetProgress(float fraction) {
    if (progressFill) {
        progressFill->SetFillAmount(std::clamp(fraction, 0.0f, 1.0f));
    }
}

void RankUpgradeProgressScreensView::SetShown(bool shown) {
    if (group) {
        group->SetAlpha(shown ? 1.0f : 0.0f);
    }
}

void RankUpgradeProgressScreensMediator::OnRegister() {
    registered_ = true;
    gameplaySignals->OnRankUpgraded.AddListener(this, &RankUpgradeProgressScreensMediator::RefreshRanks);
    cameraSignals->PanToObject.AddListener(this, &RankUpgradeProgressScreensMediator::OnPanToObject);
    // The callback captures this mediator, so OnRemove has to clear it before the mediator goes
    // away.
    view->onFrame = [this] { RefreshProgress(); };
    // The upgrade signal reports only later changes, so the first values are fetched here.
    RefreshRanks();
    RefreshProgress();
}

void RankUpgradeProgressScreensMediator::OnRemove() {
    if (!std::exchange(registered_, false)) {
        return;
    }
    gameplaySignals->OnRankUpgraded.RemoveListener(this, &RankUpgradeProgressScreensMediator::RefreshRanks);
    cameraSignals->PanToObject.RemoveListener(this, &RankUpgradeProgressScreensMediator::OnPanToObject);
    view->onFrame = nullptr;
    // A delay still pending would call into the view after removal.
    showAgain_.Kill();
}

// The rank is the rank area's level.
void RankUpgradeProgressScreensMediator::RefreshRanks() {
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    // Without a rank area the sprites and names stay as they were, whereas RefreshProgress sets
    // the bar to 0.
    if (!rankArea) {
        return;
    }
    const std::int32_t rank = rankArea->buildingStatsVo.buildingLevel;
    // A rank area at level 3 shows rank 3 beside rank 4. No upper limit is checked here, so the
    // model is also asked for the rank after the last one.
    view->UpdateRanks(rankDataModel->GetRankSprite(rank), rankDataModel->GetRankSprite(rank + 1));
    view->UpdateRankNames(rankDataModel->GetRankName(rank), rankDataModel->GetRankName(rank + 1));
}

void RankUpgradeProgressScreensMediator::RefreshProgress() {
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    view->SetProgress(rankArea ? BuildingVoExt::NextLevelProgressRatio(rankArea.get()) : 0.0f);
}

// Each pan hides the panel for two seconds from its own start.
void RankUpgradeProgressScreensMediator::OnPanToObject(const Ref<Transform>&) {
    view->SetShown(false);
    // With pans at 0 s and 1.5 s the panel returns at 3.5 s; without the kill the first delay
    // would show it at 2 s, during the second pan's hiding time.
    showAgain_.Kill();
    showAgain_ = Tweens::DelayedCall(kPanHideSeconds, [this] { view->SetShown(true); });
}

}  // namespace sv
