/*
 * Turns a wanted direction into joystick input by one of two paths: it drives the on-screen stick
 * through UIDriver, or dispatches the axis on the level's InputSignals when no stick is found.
 * AxisFor works out such a direction from an offset in the world. Steer and Lift look the stick up
 * afresh on every call, so no state is held between them.
 */
#include "game/core/app/StickFinger.h"

#include <memory>

#include "game/core/app/RunningGame.h"
#include "game/data/screens/GameScreens.h"
#include "game/data/signals/InputSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/cameras/Camera.h"
#include "platform/engine/cameras/CameraBrain.h"
#include "platform/engine/ui/Joystick.h"
#include "platform/engine/ui/UIDriver.h"

namespace sv {
namespace {

// Without a running level, or without a binding for InputSignals, the direction is dropped
// silently.
void SendAxis(Vector2 direction) {
    if (const auto input = RunningGame::FromLevel<InputSignals>()) {
        input->OnJoystickAxis.Dispatch(std::make_shared<Vector2>(direction));
    }
}

}  // namespace

void StickFinger::Steer(Vector2 direction) {
    Joystick* stick = OnScreenStick();
    if (stick == nullptr) {
        SendAxis(direction);
        return;
    }
    UIDriver::PushStick(*stick, direction);
}

void StickFinger::Lift() {
    if (Joystick* stick = OnScreenStick()) {
        UIDriver::LiftStick(*stick);
    }
    // Sent even after a stick was lifted, so a direction that an earlier Steer sent directly is
    // brought to zero too.
    SendAxis(Vector2());
}

Vector2 StickFinger::AxisFor(const Vector3& delta) {
    Camera* camera = CameraBrain::active() != nullptr ? CameraBrain::active()->OutputCamera() : nullptr;
    if (camera == nullptr) {
        camera = Camera::main();
    }
    Vector3 forward = camera != nullptr ? camera->transform()->forward() : Vector3::forward();
    Vector3 right = camera != nullptr ? camera->transform()->right() : Vector3::right();
    forward.y = 0.0f;
    right.y = 0.0f;
    const Vector3 along = delta / delta.magnitude();
    // Dividing by the squared length makes up for the length lost in flattening: if forward keeps
    // only z = 0.8, a walk along z gives 0.8 / 0.64 = 1.25, and 1.25 * 0.8 is 1 again.
    return {Vector3::Dot(along, right) / right.sqrMagnitude(),
            Vector3::Dot(along, forward) / forward.sqrMagnitude()};
}

Joystick* StickFinger::OnScreenStick() {
    const auto ui = RunningGame::Ui();
    if (!ui || !ui->screenModel) {
        return nullptr;
    }
    for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
        if (panel && panel->vo() != nullptr && panel->vo()->Key() == GameScreens::Joystick &&
            panel->GetGameObject() != nullptr) {
            return panel->GetGameObject()->GetComponentInChildren<Joystick>();
        }
    }
    return nullptr;
}

}  // namespace sv
