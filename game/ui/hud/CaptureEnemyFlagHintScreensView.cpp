/*
 * Keeps the text of a pulsing hint in step with the level's progress and the player's rank. The
 * mediator reads the level, the rank and the current section, and the view turns them into one of
 * three kinds of text. This happens on registration and again after each rank upgrade. The pulse
 * runs separately, between enable and disable.
 */
#include "game/ui/hud/CaptureEnemyFlagHintScreensView.h"

#include <utility>

#include "game/data/vo/IndicateLocationArgs.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

// The index counts from 0, so 0 gives "CAPTURE FLAG (A)" and 2 gives "CAPTURE FLAG (C)"; past 25
// the result is no longer a capital letter. lowerRank only matters for the last section, where the
// index is ignored.
std::string CaptureEnemyFlagHintScreensView::HintFor(std::int32_t index, bool isLast,
                                                     bool lowerRank) {
    if (isLast) {
        return lowerRank ? "Upgrade Your Rank To Continue Capturing" : "CAPTURE ENEMY BASE";
    }
    // The letters of the war-progress bar's flags.
    return std::string("CAPTURE FLAG (") + static_cast<char>('A' + index) + ")";
}

void CaptureEnemyFlagHintScreensView::SetFlagIndex(std::int32_t index, bool isLast,
                                                   bool lowerRank) {
    if (hintText) {
        hintText->SetText(HintFor(index, isLast, lowerRank));
    }
}

void CaptureEnemyFlagHintScreensView::OnEnable() {
    if (hintText) {
        Transform* text = hintText->transform();
        // A loop count of -1 repeats without end, so the handle is kept for OnDisable to stop it.
        pulse_ = TransformTweens::Scale(text, Vector3(kPulseScale, kPulseScale, kPulseScale),
                                        kPulseSeconds)
                     .SetLoops(-1, LoopType::Yoyo);
    }
}

void CaptureEnemyFlagHintScreensView::OnDisable() { pulse_.Kill(); }

void CaptureEnemyFlagHintScreensMediator::OnRegister() {
    registered_ = true;
    SetUp();
    gameplaySignals->OnRankUpgraded.AddListener(this, &CaptureEnemyFlagHintScreensMediator::SetUp);
    IndicateLocationArgs clear;
    clear.clear = true;
    gameplaySignals->IndicateLocation.Dispatch(clear);
}

void CaptureEnemyFlagHintScreensMediator::OnRemove() {
    // Clearing the flag while testing it makes a second removal, or one without a registration, do
    // nothing.
    if (!std::exchange(registered_, false)) {
        return;
    }
    gameplaySignals->OnRankUpgraded.RemoveListener(this, &CaptureEnemyFlagHintScreensMediator::SetUp);
}

void CaptureEnemyFlagHintScreensMediator::SetUp() {
    const LevelVo& level = levelConfigDataModel->GetLevelCycled(playerModel->GetIndexDynamic());
    const std::int32_t required = level.requiredRankToFinishLevel;
    // A negative requirement switches the rank check off. With 3 required and a rank index of 2
    // this is true; with -1 required it is false whatever the rank.
    const bool lowerRank = required >= 0 && required != playerModel->playerRankIndex();
    const auto& runtime = runtimeLevelDataModel->runtimeLevelDataVo();
    // Without runtime data there is no section to name, so the text stays as it was.
    if (runtime == nullptr) {
        return;
    }
    view->SetFlagIndex(runtime->currentSectionIndex, runtime->isThisLastSection(), lowerRank);
}

}  // namespace sv
