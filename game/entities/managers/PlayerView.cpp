/*
 * Turns joystick input into movement and decides when that input counts. An axis passes the
 * control gate in OnJoystickAxis, becomes a ground direction through the camera's axes, and goes
 * to the mount if there is one, otherwise to the soldier. An accepted order raises
 * _hasGivenMoveOrder, which LateUpdate consumes to tell a steered frame from an idle one. Control
 * is written through SetControl; a running pan vetoes the public requests, and the delayed call
 * after the pan lifts the veto.
 */
#include "game/entities/managers/PlayerView.h"

#include "game/entities/mounts/BaseMount.h"
#include "game/entities/units/PlayerSoldier.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/tween/Tweens.h"

namespace sv {

namespace {

// Prefers the camera the active brain outputs and falls back to the main one; the result may be
// null, which GroundDirection allows for with world axes.
Camera* RigCamera() {
    if (CameraBrain* brain = CameraBrain::active()) {
        if (Camera* output = brain->OutputCamera()) {
            return output;
        }
    }
    return Camera::main();
}

}  // namespace

void PlayerView::SetPlayerMono(FootSolider* soldier) {
    // Null or a soldier of another class leaves the present player in place; the latter still gets
    // the flags below.
    if (auto* player = dynamic_cast<PlayerSoldier*>(soldier)) {
        _playerSoldier = player;
    }
    if (soldier == nullptr) {
        return;
    }
    // He aims by himself; commands grant that.
    for (const AIFlags flag : {AIFlags::CAN_MOVE, AIFlags::CAN_ATTACK, AIFlags::CAN_ATTACK_WHILE_MOVING,
                               AIFlags::CAN_MOVE_FOR_COMBAT}) {
        soldier->aiFeatures.SetFlag(flag, true);
    }
}

void PlayerView::SetControl(bool allow) {
    allowControl_ = allow;
    // A soldier nobody steers walks into no building or pile.
    if (_playerSoldier) {
        _playerSoldier->forceDisableInteraction = !allow;
    }
}

void PlayerView::AllowControl(bool allow) {
    SetControl(allow && !_isCameraPan);
}

void PlayerView::RestoreControlUnlessPanning() {
    SetControl(!_isCameraPan);
}

Vector3 PlayerView::GroundDirection(const Vector2& axis) {
    if (!_camera) {
        _camera = RigCamera();
    }
    const Transform* view = _camera ? _camera->transform() : nullptr;
    const Vector3 forward = view != nullptr ? view->forward() : Vector3::forward();
    const Vector3 right = view != nullptr ? view->right() : Vector3::right();
    // Example: a camera facing +z and pitched down 45 degrees has forward (0, -0.707, 0.707). A
    // push of (0, 0.3) gives (0, -0.212, 0.212), then (0, 0, 0.212) without the height, then (0,
    // 0, 1).
    Vector3 v = forward * axis.y + right * axis.x;
    v.y = 0.0f;
    // Any deflection is full speed.
    return v.magnitude() > kMinDirectionLength ? v / v.magnitude() : Vector3::zero();
}

void PlayerView::OnJoystickAxis(const Vector2& axis) {
    if (!_playerSoldier || _playerSoldier->isDead() || !allowControl_) {
        return;
    }
    const Vector3 direction = GroundDirection(axis);
    if (_playerSoldier->currentMount) {
        _playerSoldier->currentMount->Move(direction);
    } else {
        _playerSoldier->Move(direction);
    }
    _hasGivenMoveOrder = true;
}

void PlayerView::OnPanInOutStarted() {
    _isCameraPan = true;
    AllowControl(false);
}

// Whatever was asked during the pan, control comes back this long after it, paused or not.
void PlayerView::OnPanInOutFinished() {
    Tweens::DelayedCall(
        kControlReturnSeconds,
        [this] {
            _isCameraPan = false;
            SetControl(true);
        },
        true)
        .SetTarget(this);
}

void PlayerView::Start() {
    MVCView::Start();
    _camera = RigCamera();
}

// A horse runs on by itself: without a new order it is stopped. Vehicles coast to a halt.
void PlayerView::LateUpdate() {
    if (!_playerSoldier) {
        return;
    }
    if (_hasGivenMoveOrder) {
        _hasGivenMoveOrder = false;
        return;
    }
    if (_playerSoldier->currentMount && _playerSoldier->currentMount->mountType == MountType::HORSE) {
        _playerSoldier->currentMount->Move(Vector3::zero());
    }
}

void PlayerView::OnDestroy() {
    // The delayed call captures this, so it is killed by its target before the view goes.
    Tweens::Kill(this);
    MVCView::OnDestroy();
}

}  // namespace sv
