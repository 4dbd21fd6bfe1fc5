/*
 * Opens the level's drop pod after a video and brings the player to its content after a wait.
 * Execute retains the command, and each way out releases it: a refusal, a pod gone by the answer,
 * or Finish at the end of the boarding routine. Control of the player is taken in Open and given
 * back in Finish.
 */
#include "game/gameplay/rewarded/RewardedDropPodCommand.h"

#include "game/data/vo/UnitVo.h"
#include "game/entities/units/BaseUnitMono.h"
#include "game/data/ext/ProductExtensions.h"
#include "platform/engine/GameObject.h"

namespace sv {

void RewardedDropPodCommand::Execute() {
    if (FindPod() == nullptr) {
        return;  // no pod to open: nothing is spent
    }
    // Retained only after the pod check, so the early return above owes no release. The boarding
    // routine uses this command's members long after Execute has returned.
    Retain();
    SpendOrAsk(
        "power_up", "drop_pod", std::nullopt,
        [this] {
            if (DropPodBuildingMono* pod = FindPod()) {
                Open(*pod);
            } else {
                Release();
            }
        },
        [this] { Release(); });
}

DropPodBuildingMono* RewardedDropPodCommand::FindPod() const {
    for (const auto& building : buildingModel->AllBuildings()) {
        if (building && building->buildingType == BuildingType::DROP_POD && building->gameObjectRef) {
            // The first pod with an object settles the search, even if it lacks the component and
            // the result is null.
            return building->gameObjectRef->GetComponent<DropPodBuildingMono>();
        }
    }
    return nullptr;
}

void RewardedDropPodCommand::Open(DropPodBuildingMono& pod) {
    ReportBattlefieldReward("drop_pod", Item{"drop_pod", 1});
    SpentAt(ProductExtensions::DropPod(1), "drop_pod");
    controlHeld_ = true;
    gameplaySignals->SetAllowPlayerControl.Dispatch(false);
    pod.OpenDropPod();
    // Missing data, or data that is not a unit, leaves the last mount health as it was.
    if (const auto mech = std::dynamic_pointer_cast<UnitVo>(entityDataModel->GetDataFor(PoolKey::Mount_Mech_1))) {
        playerModel->SetLastMountHealth(mech->unitStatsVo.maxHealth);
    }
    updateProvider->StartCoroutine(BoardWhenDue(Ref<DropPodBuildingMono>(&pod)));
}

// Real time: the pod's opening is not slowed by a paused game.
Routine RewardedDropPodCommand::BoardWhenDue(Ref<DropPodBuildingMono> pod) {
    co_await WaitForSecondsRealtime(kBoardAfterRealSeconds);
    // The pod may be destroyed during the wait; boarding is then skipped, but Finish still runs,
    // so the control comes back.
    if (pod) {
        if (BaseUnitMono* player = Player()) {
            player->transform()->SetPosition(pod->dropPodContentPos());
        }
        levelDataModel->runtimeLevelDataVo()->hasUnlockedMechForThisLevel = true;
        pod->SetDropPodContentVisible(false);
    }
    Finish();
}

void RewardedDropPodCommand::Finish() {
    if (controlHeld_) {
        controlHeld_ = false;
        gameplaySignals->SetAllowPlayerControl.Dispatch(true);
    }
    gameplaySignals->OnRewardedDropPodComplete.Dispatch();
    // Released last, because the command may not outlive this call.
    Release();
}

}  // namespace sv
