/*
 * Waits for a tent update, joins the tutorial queue and points at the promoter until the pack's
 * screen opens. Signal listeners only set tentUpdated_ and riding_; the Steps routine polls these
 * flags, so an event that comes between two waits is not lost. The listeners live from OnInit to
 * OnRemove.
 */
#include "game/gameplay/tutorials/ShowStarterPackTutorialCommand.h"

#include "game/entities/buildings/StarterPackPromoterGameObject.h"
#include "game/gameplay/mounts/MountRiding.h"
#include "game/services/frontends/ServicesKit.h"
#include "platform/engine/GameObject.h"

namespace sv {

// Listeners are added before the base OnInit, because that call runs Begin and starts Steps, or
// removes the command at once.
void ShowStarterPackTutorialCommand::OnInit() {
    modelSignals->OnHqBuildingLevelUpdated.AddListener(
        this, &ShowStarterPackTutorialCommand::OnHqBuildingLevelUpdated);
    mountSignals->OnAttachCurrentPlayerMount.AddListener(
        this, &ShowStarterPackTutorialCommand::OnMountAttached);
    mountSignals->OnDetachCurrentPlayerMount.AddListener(
        this, &ShowStarterPackTutorialCommand::OnMountDetached);
    TutorialStepCommand::OnInit();
}

void ShowStarterPackTutorialCommand::OnRemove() {
    modelSignals->OnHqBuildingLevelUpdated.RemoveListener(
        this, &ShowStarterPackTutorialCommand::OnHqBuildingLevelUpdated);
    mountSignals->OnAttachCurrentPlayerMount.RemoveListener(
        this, &ShowStarterPackTutorialCommand::OnMountAttached);
    mountSignals->OnDetachCurrentPlayerMount.RemoveListener(
        this, &ShowStarterPackTutorialCommand::OnMountDetached);
    TutorialStepCommand::OnRemove();
}

bool ShowStarterPackTutorialCommand::Begin() {
    // Only group 0 of the test goes on, from level index 2. Completion is stored under level 0
    // whatever the current level, which makes it count for the whole game.
    if (ServicesKit::GetGroupForABTest(kAbTest) != 0 || IsCompleted(TutorialType::STARTER_PACK, 0) ||
        LevelIndex() < kFirstLevelIndex ||
        tutorialModel->TutorialQueueContains(TutorialType::STARTER_PACK)) {
        return false;
    }
    const PlayerSoldier* soldier = MountRiding::SoldierOf(*runtimeUnitModel);
    // The mount signals report changes only, so a player already riding has to be read here.
    riding_ = soldier != nullptr && soldier->isRiding();
    return true;
}

void ShowStarterPackTutorialCommand::OnHqBuildingLevelUpdated(
    const std::shared_ptr<HqBuildingVo>& building) {
    if (building && building->buildingType == BuildingType::TENT) {
        // Never reset: one tent update is enough, however early it comes.
        tentUpdated_ = true;
    }
}

// The promoter stands by the rank area while the pack is on offer.
Ref<Transform> ShowStarterPackTutorialCommand::Promoter() const {
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    if (!rankArea || !rankArea->gameObjectRef) {
        return {};
    }
    // The argument true makes the search include inactive children.
    auto* promoter =
        rankArea->gameObjectRef->GetComponentInChildren<StarterPackPromoterGameObject>(true);
    return promoter != nullptr ? Ref<Transform>(promoter->transform()) : Ref<Transform>();
}

Routine ShowStarterPackTutorialCommand::Steps() {
    co_await WaitUntil([this] { return tentUpdated_; });
    co_await WaitForSeconds(kDelaySeconds);
    // Joining this late keeps other tutorials from waiting behind one whose tent may never level
    // up.
    JoinQueue();
    co_await WaitUntil([this] { return IsAtHead(); });
    co_await WaitForSeconds(kDelaySeconds);
    // The place at the head of the queue is kept while the player rides, so later tutorials wait
    // until he dismounts.
    co_await WaitUntil([this] { return !riding_; });
    // Without a promoter the tutorial ends without being marked completed, so a later level can
    // try again.
    if (const Ref<Transform> promoter = Promoter()) {
        PointAt(promoter, kMessage, kUntilCleared);
        co_await WaitUntil([this] { return PackShown(); });
        LeaveQueue();
        ClearIndicator();
        tutorialModel->SetTutorialCompleted(TutorialType::STARTER_PACK, 0);
    }
    Remove();
}

}  // namespace sv
