/*
 * Turns the soldier's distance from the silo's red button into lid, button and launch actions.
 * Init looks up the silo, entering the trigger area makes it the current zone, and each update
 * picks one action from the distance. Firing sets commandCooldown_, which blocks the update until
 * the soldier enters or leaves the area again.
 */
#include "game/gameplay/zones/HandleNukeTriggerAreaInteractableCommand.h"

#include "game/gameplay/buildings/FireNukeCommand.h"
#include "game/gameplay/analytics/NukeFireLog.h"
#include "platform/engine/GameObject.h"

namespace sv {

void HandleNukeTriggerAreaInteractableCommand::OnInit() {
    BaseOnPlayerInteractableCommand::OnInit();
    const auto silo = runtimeHqModel->GetBuildingByType(BuildingType::NUKE_BUILDING);
    if (silo && silo->gameObjectRef) {
        nukeHqBuildingMono_ = silo->gameObjectRef->GetComponent<NukeHqBuildingMono>();
    }
    // A level without a usable silo has no work for this command, so it takes itself out.
    if (!nukeHqBuildingMono_) {
        Remove();
    }
}

bool HandleNukeTriggerAreaInteractableCommand::AllEnemiesDead() const {
    return runtimeLevelDataModel->runtimeLevelDataVo()->allEnemyUnitsAreDead();
}

void HandleNukeTriggerAreaInteractableCommand::OnInteractableEnter(IInteractable& zone) {
    // Once the enemies are dead the area is not taken as the current zone, and without that the
    // update does nothing.
    if (AllEnemiesDead() || zone.interactableType() != InteractableType::NUKE_TRIGGER_AREA) {
        return;
    }
    SetCurrentInteractablePlayerIsIn(&zone);
    commandCooldown_ = false;
}

void HandleNukeTriggerAreaInteractableCommand::OnInteractableExit(IInteractable& zone) {
    if (zone.interactableType() != InteractableType::NUKE_TRIGGER_AREA) {
        return;
    }
    SetCurrentInteractablePlayerIsIn(nullptr);
    commandCooldown_ = false;
    if (nukeHqBuildingMono_) {
        nukeHqBuildingMono_->CloseLid();
    }
}

void HandleNukeTriggerAreaInteractableCommand::OnUpdate() {
    NukeHqBuildingMono* silo = nukeHqBuildingMono_.get();
    const auto& vo = silo != nullptr ? silo->nukeBuildingVo() : nullptr;
    // A silo still at building level 0 does not react to the soldier.
    if (commandCooldown_ || !vo || vo->buildingStatsVo.buildingLevel == 0) {
        return;
    }
    const IInteractable* zone = currentInteractablePlayerIsIn();
    if (zone == nullptr || zone->interactableType() != InteractableType::NUKE_TRIGGER_AREA ||
        !silo->canBeFired() || AllEnemiesDead() || !playerUnit || silo->bigRedButton() == nullptr) {
        return;
    }
    // The distance bands are tested from the farthest to the nearest, and at most one acts per
    // update. On the way in the soldier opens the lid, then presses the button, then fires.
    const float d =
        Vector3::Distance(silo->bigRedButton()->position(), playerUnit->transform()->position());
    if (d > kLidCloseBeyond) {
        commandCooldown_ = false;
        silo->CloseLid();
    } else if (d > kLidOpenWithin && d < kLidCloseBeyond) {
        // A button already pressed keeps the lid and button steps from running again as the
        // soldier moves between the bands.
        if (!silo->hasPressedButton()) {
            silo->OpenLid();
        }
    } else if (d > kButtonBeyond && d < kButtonWithin) {
        if (!silo->hasPressedButton()) {
            silo->PushButton();
        }
    } else if (d < kFireWithin) {
        Fire();
    }
}

void HandleNukeTriggerAreaInteractableCommand::Fire() {
    NukeHqBuildingMono& silo = *nukeHqBuildingMono_;
    // Set first, so the next update cannot fire a second time while the soldier is still at the
    // button.
    commandCooldown_ = true;
    silo.CloseLid();
    silo.ReleaseButton();
    silo.DisableNukeVisual();
    // A free nuke is used up before the normal reload applies: with one left, the count drops to 0
    // and the timer gets the free-nuke delay; with none, the timer is reset with the extra
    // seconds.
    if (iapModel->GetFreeNukeCount() >= 1) {
        silo.SetFireTimerWithDelay(0.0f, kFreeNukeReadyDelay);
        iapModel->AddFreeNukes(-1, &modelSignals->OnFreeNukeConsumableChanged);
    } else {
        silo.ResetFireTimerWithDelay(kReloadExtraSeconds);
    }
    StartRoutine(ShowMissileAgain());
    commandBinder->RunCommand<FireNukeCommand>(Ref<NukeHqBuildingMono>(&silo));
    commandBinder->RunCommand<NukeFireLog>();
}

Routine HandleNukeTriggerAreaInteractableCommand::ShowMissileAgain() {
    co_await WaitForSecondsRealtime(kMissileBackRealSeconds);
    // The silo may have been destroyed during the wait, so the reference is tested again; the wait
    // itself runs on real time and passes during a pause too.
    if (nukeHqBuildingMono_) {
        nukeHqBuildingMono_->EnableNukeVisual();
    }
}

}  // namespace sv
