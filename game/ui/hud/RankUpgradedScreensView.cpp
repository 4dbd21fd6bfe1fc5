/*
 * Fills a badge screen from the level of the rank area building and closes it again with a delayed
 * call. Registration finds the building, hands sprites and a name to the view and starts the
 * timer; removal kills that timer.
 */
#include "game/ui/hud/RankUpgradedScreensView.h"

#include <algorithm>
#include <utility>

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/ui/hud/RankVisuals.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/SpriteAsset.h"
#include "platform/tween/Tweens.h"

namespace sv {

void RankUpgradedScreensView::UpdateRanks(const SpriteAsset* current, const SpriteAsset* previous) {
    ShowRankSprite(currentRank, current);
    ShowRankSprite(prevRank, previous);
}

void RankUpgradedScreensView::UpdateRankNames(const std::string& current,
                                              const std::string& /*next*/) {
    if (currentRankText) {
        currentRankText->SetText(RankNameUpperCase(current));
    }
}

void RankUpgradedScreensMediator::OnRegister() {
    registered_ = true;
    auto close = [signals = screenSignals.get()] {
        ScreenSignalsExt::Clear(*signals, GameScreens::RankUpgraded);
    };
    const auto& buildings = runtimeHqModel->AllHqBuildings();
    const auto rankArea = std::find_if(buildings.begin(), buildings.end(), [](const auto& b) {
        return b && b->buildingType == BuildingType::RANK_AREA;
    });
    if (rankArea == buildings.end()) {
        Debug::LogError("RankUpgradedScreensMediator: the level has no rank area");
        // The error path also keeps its call in closeDelay_, so OnRemove can cancel it just like
        // the normal one.
        closeDelay_ = Tweens::DelayedCall(0.0f, close);
        return;
    }
    const std::int32_t rank = (*rankArea)->buildingStatsVo.buildingLevel;
    // The building level serves directly as the rank: at level 3 the badges are those of ranks 3
    // and 2.
    view->UpdateRanks(rankDataModel->GetRankSprite(rank), rankDataModel->GetRankSprite(rank - 1));
    view->UpdateRankNames(rankDataModel->GetRankName(rank), rankDataModel->GetRankName(rank + 1));
    closeDelay_ = Tweens::DelayedCall(kShowSeconds, close);
}

void RankUpgradedScreensMediator::OnRemove() {
    // The exchange clears the flag while testing it, so a repeated removal does nothing.
    if (!std::exchange(registered_, false)) {
        return;
    }
    closeDelay_.Kill();
}

}  // namespace sv
