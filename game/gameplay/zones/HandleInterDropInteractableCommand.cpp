/*
 * Runs an ad break when the soldier touches an ad crate, then spawns the loot and opens it.
 * OnInteractableEnter filters the zones, StartBreak locks the soldier, and AdRoutine goes through
 * countdown, ad and loot to EndBreak. The break's state sits in members, so OnRemove can undo a
 * break cut short.
 */
#include "game/gameplay/zones/HandleInterDropInteractableCommand.h"

#include "game/data/screens/ScreenVisibility.h"
#include "game/data/utils/GamePause.h"
#include "game/data/utils/InterstitialFlowState.h"
#include "game/entities/buildings/DropBox.h"
#include "game/entities/units/PlayerSoldier.h"
#include "game/services/frontends/AdManager.h"
#include "platform/engine/GameObject.h"

namespace sv {

void HandleInterDropInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    // A new level starts with no break of an earlier one in the way.
    InterstitialFlowState::quickBreakInProgress = false;
}

void HandleInterDropInteractableCommand::OnRemove() {
    EndBreak();
    BaseOnPlayerInteractableCommand::OnRemove();
}

void HandleInterDropInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    // Recorded before the filters, so the current zone is kept even when no break starts.
    SetCurrentInteractablePlayerIsIn(&zone);
    if (InterstitialFlowState::quickBreakInProgress) {
        return;
    }
    if (abTestService->QuickBreakType() != kTouchVariant ||
        zone.interactableType() != InteractableType::INTER_DROP_BOX) {
        return;
    }
    GameObject* object = zone.GetGameObject();
    DropBox* box = object != nullptr ? object->GetComponent<DropBox>() : nullptr;
    if (box == nullptr || box->hasCompletedOpen) {
        return;
    }
    // Without ads the loot comes at once: no lock, no countdown, and the break is not counted.
    if (iapModel->HasNoAdsPurchased()) {
        SpawnLootAndOpenDropBox(*box);
        return;
    }
    StartBreak(*box);
}

void HandleInterDropInteractableCommand::StartBreak(DropBox& box) {
    InterstitialFlowState::quickBreakInProgress = true;
    // Null means that no ad was asked for in this break, which lets AdRoutine skip its wait.
    adClosed_.reset();
    inBreak_ = true;
    breakBox_ = Ref<DropBox>(&box);
    // Kept apart from playerUnit so that EndBreak unlocks the very soldier locked here; another
    // kind of unit gives an empty Ref and no lock.
    lockedSoldier_ = Ref<PlayerSoldier>(dynamic_cast<PlayerSoldier*>(playerUnit.get()));
    if (PlayerSoldier* soldier = lockedSoldier_.get()) {
        soldier->forceDisableInteraction = true;
    }
    StartRoutine(AdRoutine());
}

Routine HandleInterDropInteractableCommand::AdRoutine() {
    if (!breakBox_ || breakBox_->hasCompletedOpen) {
        EndBreak();
        co_return;
    }
    // The close pan takes the soldier's control until the player's camera is back.
    cameraSignals->PanCloseToObject.Dispatch(Ref<Transform>(breakBox_->transform()));
    incomingState_ = std::make_shared<IncomingAdState>(IncomingAdState::None);
    const bool skippable = abTestService->SkippableBreak() == kSkippableBreak;
    const RoutineHandle countdown = StartRoutine(
        QuickBreakSteps::Countdown(screenSignals.get(), skippable, /*realTime=*/false, incomingState_));
    co_await countdown;
    bool looted = false;
    // A won level's window is up: no ad and no loot over it.
    if (!ScreenVisibility::levelCompletedVisible) {
        // Once bought off, the right side is not evaluated and no ad is asked for. If the ad is
        // not shown, looted stays false and the crate stays closed.
        if (QuickBreakSteps::WasBoughtOff(*incomingState_) || ShowInterstitial()) {
            if (adClosed_) {
                co_await WaitUntil([this] { return *adClosed_; });
            }
            if (DropBox* box = breakBox_.get()) {
                SpawnLootAndOpenDropBox(*box);
            }
            looted = true;
        }
    }
    // Loot or none, the player gets his camera and control back.
    cameraSignals->SwitchToPlayerCamera.Dispatch();
    GamePause::Release(kPauseHold);
    if (looted) {
        CountBreak();
    }
    EndBreak();
}

// The game stands still while the ad is on screen.
bool HandleInterDropInteractableCommand::ShowInterstitial() {
    // The callback shares ownership of the flag, so a late close still writes to live memory after
    // this command is gone.
    adClosed_ = std::make_shared<bool>(false);
    const bool shown =
        AdManager::DisplayInterstitialForce(kPlacement, [closed = adClosed_] { *closed = true; });
    // The close may be reported before the call returns; then no pause is taken.
    if (shown && !*adClosed_) {
        GamePause::Hold(kPauseHold);
    }
    return shown;
}

void HandleInterDropInteractableCommand::CountBreak() {
    QuickBreakSteps::Count(*playerModel, *abTestService, *adSignals);
}

void HandleInterDropInteractableCommand::EndBreak() {
    // Makes a second call harmless, as when OnRemove follows a finished routine.
    if (!inBreak_) {
        return;
    }
    inBreak_ = false;
    GamePause::Release(kPauseHold);
    if (PlayerSoldier* soldier = lockedSoldier_.get()) {
        soldier->forceDisableInteraction = false;
    }
    lockedSoldier_ = Ref<PlayerSoldier>();
    breakBox_ = Ref<DropBox>();
    InterstitialFlowState::quickBreakInProgress = false;
}

void HandleInterDropInteractableCommand::SpawnLootAndOpenDropBox(DropBox& box) {
    QuickBreakSteps::LootAndOpen(*gameplaySignals, *random, box);
}

}  // namespace sv
