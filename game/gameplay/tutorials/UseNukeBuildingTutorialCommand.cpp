/*
 * Points at the nuke silo until the nuke is fired or no enemies remain, with Begin storing the
 * building, the signal setting a flag and Steps polling it.
 */
#include "game/gameplay/tutorials/UseNukeBuildingTutorialCommand.h"

#include "platform/engine/GameObject.h"

namespace sv {

bool UseNukeBuildingTutorialCommand::Begin() {
    if (IsCompleted(TutorialType::USE_NUKE, 0) || LevelIndex() > kLastLevelIndex) {
        return false;
    }
    silo_ = runtimeHqModel->GetBuildingByType(BuildingType::NUKE_BUILDING);
    // A silo without a scene object is refused here because Steps dereferences gameObjectref to
    // point at it.
    return silo_ && silo_->gameObjectRef;
}

void UseNukeBuildingTutorialCommand::OnRemove() {
    // Needed when the step ends with the one-shot listener still waiting, as when the enemies die
    // before a nuke is fired.
    gameplaySignals->OnNukeFired.RemoveListener(this, &UseNukeBuildingTutorialCommand::OnNukeFired);
    TutorialStepCommand::OnRemove();
}

Routine UseNukeBuildingTutorialCommand::Steps() {
    co_await WaitUntil([this] { return IsAtHead(); });
    PointAt(Ref<Transform>(silo_->gameObjectRef->transform()), kMessage, 0.0f);
    hasNukeFired_ = false;
    gameplaySignals->OnNukeFired.AddOnce(this, &UseNukeBuildingTutorialCommand::OnNukeFired);
    co_await WaitUntil([this] { return hasNukeFired_ || AllEnemiesDead(); });
    // Nothing left to fire at: not done, so a later early level teaches it again.
    if (!AllEnemiesDead()) {
        ClearIndicator();
        tutorialModel->SetTutorialCompleted(TutorialType::USE_NUKE, 0);
        // Completion is already stored, but the step holds its place in the queue for ten more
        // seconds.
        co_await WaitForSeconds(kAfterFireSeconds);
    }
    LeaveQueue();
    Remove();
}

}  // namespace sv
