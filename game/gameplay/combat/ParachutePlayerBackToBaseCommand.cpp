/*
 * Moves the player's soldier to the rank area with a canopy that follows him, as a routine framed
 * by two camera switches. OnInit first gathers everything the flight needs and removes the command
 * if a piece is missing, before the camera or the soldier is touched. The flag flying_ marks the
 * time the soldier is held, which tells OnRemove whether it still has to release him.
 */
#include "game/gameplay/combat/ParachutePlayerBackToBaseCommand.h"

#include "game/entities/animation/EffectScripts.h"
#include "game/entities/animation/FakeChild.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/TransformTweens.h"

namespace sv {

void ParachutePlayerBackToBaseCommand::OnInit() {
    BaseUpdaterCommand::OnInit();
    const BaseMount* mount = baseMount.get().get();
    const auto rankArea = runtimeHqModel->GetBuildingByType(BuildingType::RANK_AREA);
    const auto player = runtimeUnitModel->GetPlayer();
    player_ = UnitHandle<PlayerSoldier>(
        player && player->gameObjectRef ? player->gameObjectRef->GetComponent<PlayerSoldier>()
                                        : nullptr);
    Parachute* canopyTemplate = prefabModel->FindPrefabOfType<Parachute>();
    if (mount == nullptr || mount->mountType != MountType::PLANE || !rankArea ||
        !rankArea->gameObjectRef || player_.get() == nullptr || canopyTemplate == nullptr) {
        Remove();
        return;
    }
    GameObject* root = contextView.get().get();
    GameObject* canopy = Object::Instantiate(canopyTemplate->gameObject(),
                                             root != nullptr ? root->transform() : nullptr, false);
    parachute_ = Ref<Parachute>(canopy->GetComponent<Parachute>());
    cameraSignals->SwitchToPlaneCamera.Dispatch();
    StartRoutine(FloatDown(rankArea->gameObjectRef->transform()->position()));
}

Routine ParachutePlayerBackToBaseCommand::FloatDown(Vector3 landing) {
    flying_ = true;
    SetInHands(true);
    PlayerSoldier& soldier = *player_.get();
    Parachute& canopy = *parachute_.get();
    canopy.Open(kCanopySeconds);
    canopy.transform()->SetPosition(soldier.transform()->position());
    // The canopy copies the soldier's position instead of being parented to him. Its FIXED update
    // matches the fixed update of the tween below, so both advance in the same kind of step.
    auto* follow = canopy.gameObject()->AddComponent<FakeChild>();
    follow->SetFakeParent(soldier.transform(), FakeChild::UpdateType::FIXED);
    follow->SetLocalPosRot(Vector3::zero(), Quaternion::identity());
    // Speed-based, so the number is a speed and not a duration: a landing point 30 units away
    // takes 30 / 6 = 5 seconds.
    flight_ = TransformTweens::Move(soldier.transform(), landing, kFlightSpeed)
                  .SetSpeedBased()
                  .SetEase(Ease::InSine)
                  .SetUpdate(UpdateType::Fixed);
    // Waits on the tween itself, because the length of the flight depends on the distance.
    co_await WaitWhile([this] { return flight_.IsActive(); });
    canopy.Close(kCanopySeconds);
    co_await WaitForSeconds(kLandedPauseSeconds);
    FoldAway();
    co_await NextFrame();
    // Cleared before Remove, so that OnRemove does not release the soldier a second time.
    flying_ = false;
    SetInHands(false);
    cameraSignals->SwitchToPlayerCamera.Dispatch();
    Remove();
}

// While held the soldier cannot be hurt and the joystick does not steer him.
void ParachutePlayerBackToBaseCommand::SetInHands(bool held) {
    // The soldier may be gone by the time he is released, so his flag is guarded; the control
    // signal goes out either way.
    if (PlayerSoldier* soldier = player_.get(); soldier && soldier->unitVo()) {
        soldier->unitVo()->unitStatsVo.isGod = held;
    }
    gameplaySignals->SetAllowPlayerControl.Dispatch(!held);
}

void ParachutePlayerBackToBaseCommand::FoldAway() {
    if (parachute_) {
        Object::Destroy(parachute_->gameObject());
        // The emptied reference makes a second call harmless: OnRemove calls this again after the
        // routine has done so.
        parachute_ = Ref<Parachute>();
    }
}

void ParachutePlayerBackToBaseCommand::OnRemove() {
    BaseUpdaterCommand::OnRemove();
    if (flying_) {
        flying_ = false;
        // Stopped before the release, or the tween could go on moving a soldier the player steers
        // again.
        flight_.Kill();
        SetInHands(false);
    }
    FoldAway();
}

}  // namespace sv
