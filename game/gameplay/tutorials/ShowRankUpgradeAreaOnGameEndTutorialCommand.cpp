/*
 * Shows the way to the rank area on a tutorial level that asks for a rank, once the tutorial queue
 * gives it its turn. Begin stores the required rank, and Steps polls against that stored value.
 */
#include "game/gameplay/tutorials/ShowRankUpgradeAreaOnGameEndTutorialCommand.h"

#include "game/gameplay/tutorials/FinishRankRule.h"
#include "platform/engine/GameObject.h"

namespace sv {

bool ShowRankUpgradeAreaOnGameEndTutorialCommand::Begin() {
    if (LevelIndex() > kLastTutorialLevelIndex ||
        IsCompleted(TutorialType::SHOW_RANK_AREA, LevelIndex())) {
        return false;
    }
    rankArea_ = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    requiredRankIndexToFinish_ = RequiredRankToFinish(*levelConfig, *playerModel);
    // A level that asks for no rank has nothing to teach here.
    return rankArea_ && rankArea_->gameObjectRef && requiredRankIndexToFinish_ >= 0;
}

Routine ShowRankUpgradeAreaOnGameEndTutorialCommand::Steps() {
    co_await WaitUntil([this] { return IsAtHead(); });
    PointAt(Ref<Transform>(rankArea_->gameObjectRef->transform()), kMessage, kUntilCleared);
    // Compares the rank area's building level with the stored rank: with 2 required, level 1 keeps
    // the pointer up and level 2 clears it.
    co_await WaitUntil([this] { return RankReached(); });
    ClearIndicator();
    co_await NextFrame();
    tutorialModel->SetTutorialCompleted(TutorialType::SHOW_RANK_AREA, LevelIndex());
    LeaveQueue();
    Remove();
}

}  // namespace sv
