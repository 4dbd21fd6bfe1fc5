/*
 * Walks the player through collecting tags and building the first tent, with the other targets
 * locked meanwhile. Begin finds the dispenser, the tent and the pile to point at; Steps locks the
 * buildings, waits for its turn in the queue and then polls the state of the buildings and the
 * wallet. The list in locked_ records what has to be opened again, on the normal end as well as on
 * an early removal.
 */
#include "game/gameplay/tutorials/ShowFirstTentTutorialCommand.h"

#include "game/data/vo/CurrencyVo.h"
#include "game/gameplay/tutorials/DisableBuildingInteractionCommand.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace sv {

void ShowFirstTentTutorialCommand::OnInit() {
    // Has to come before the base OnInit, which starts Steps: opening the zones afterwards could
    // undo the locks that Steps sets.
    OpenEveryZone();
    TutorialStepCommand::OnInit();
}

void ShowFirstTentTutorialCommand::OnRemove() {
    // Opens what an early end left locked. After a full run locked_ is already empty and this does
    // nothing.
    LockAll(false);
    TutorialStepCommand::OnRemove();
}

bool ShowFirstTentTutorialCommand::Begin() {
    if (LevelIndex() > kLastTutorialLevelIndex ||
        IsCompleted(TutorialType::SHOW_FIRST_TENT, LevelIndex())) {
        return false;
    }
    dispenser_ = runtimeHqModel->GetBuildingByType(BuildingType::DISPENSER);
    tent_ = runtimeHqModel->GetBuildingByType(BuildingType::TENT);
    if (!dispenser_ || !dispenser_->gameObjectRef || !tent_ || !tent_->gameObjectRef) {
        return false;
    }
    // The pile the dispenser's tags lie in; the building itself when no pile shows them.
    const Behaviour* pile = dispenser_->currencyVo.baseCurrencyStackerRef.get();
    tagPile_ = pile != nullptr ? Ref<Transform>(pile->transform())
                               : Ref<Transform>(dispenser_->gameObjectRef->transform());
    return true;
}

Routine ShowFirstTentTutorialCommand::Steps() {
    // Locked before the wait for the queue, so the tent cannot be built ahead of its step while
    // another tutorial has its turn.
    LockAll(true);
    co_await WaitUntil([this] { return IsAtHead(); });
    co_await WaitForSeconds(1.0f);

    PointAt(tagPile_, kCollectMessage, kUntilCleared);
    co_await WaitUntil([this] { return TagsTaken(); });

    // The tent alone opens here; it stays in locked_, and unlocking it again at the end does no
    // harm.
    Lock(tent_, false);
    PointAt(Ref<Transform>(tent_->gameObjectRef->transform()), kBuildMessage, kUntilCleared);
    co_await WaitUntil([this] { return TentBuilt(); });

    ClearIndicator();
    tutorialModel->SetTutorialCompleted(TutorialType::SHOW_FIRST_TENT, LevelIndex());
    co_await NextFrame();
    LockAll(false);
    LeaveQueue();
    Remove();
}

// Both tag colours must be gone from the dispenser, or the wallet must be full of either one. With
// 0 grey and 3 yellow left the step goes on, unless a full wallet ends it; otherwise tags that no
// longer fit could hold the tutorial up.
bool ShowFirstTentTutorialCommand::TagsTaken() const {
    const CurrencyVo& held = dispenser_->currencyVo;
    const CurrencyVo& wallet = *playerModel->PlayerCurrency();
    return (held.GetCurrency(CurrencyType::DOG_TAG_GREY) <= 0 &&
            held.GetCurrency(CurrencyType::DOG_TAG_YELLOW) <= 0) ||
           wallet.IsCurrencyCapacityFull(CurrencyType::DOG_TAG_GREY, 0) ||
           wallet.IsCurrencyCapacityFull(CurrencyType::DOG_TAG_YELLOW, 0);
}

void ShowFirstTentTutorialCommand::Lock(const std::shared_ptr<HqBuildingVo>& building,
                                        bool locked) const {
    gameplaySignals->DisableBuildingInteraction.Dispatch(building->id, locked);
}

void ShowFirstTentTutorialCommand::LockAll(bool locked) {
    if (locked) {
        // Types the headquarters does not have are skipped, so locked_ holds no null pointers.
        for (const BuildingType type :
             {BuildingType::TENT, BuildingType::CHARGE_AREA, BuildingType::RANK_AREA}) {
            if (const auto building = runtimeHqModel->GetBuildingByType(type)) {
                locked_.push_back(building);
            }
        }
    }
    for (const auto& building : locked_) {
        Lock(building, locked);
    }
    if (!locked) {
        locked_.clear();
    }
}

void ShowFirstTentTutorialCommand::OpenEveryZone() const {
    for (const auto& building : runtimeHqModel->AllHqBuildings()) {
        if (building && building->gameObjectRef) {
            DisableBuildingInteractionCommand::SetInteractionDisabled(*building->gameObjectRef,
                                                                      false);
        }
    }
}

}  // namespace sv
