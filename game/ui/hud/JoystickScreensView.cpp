/*
 * Raises the stick's direction through the view's event on each physics step, and the mediator
 * republishes it as a shared Vector2 on the input signals while it is registered. Either ad signal
 * releases the stick and sends an extra zero at once.
 */
#include "game/ui/hud/JoystickScreensView.h"

#include <memory>
#include <utility>

namespace sv {

void JoystickScreensView::FixedUpdate() {
    OnJoystickAxis.Raise(joystick ? joystick->Direction() : Vector2());
}

void JoystickScreensView::ResetDirection() {
    if (joystick) {
        joystick->Release();
    }
    OnJoystickAxis.Raise(Vector2());
}

void JoystickScreensMediator::OnRegister() {
    registered_ = true;
    axisToken_ = view->OnJoystickAxis.Add(
        [this](Vector2 direction) { inputSignals->OnJoystickAxis.Dispatch(std::make_shared<Vector2>(direction)); });
    adSignals->OnInterShown.AddListener(this, &JoystickScreensMediator::ResetDirection);
    adSignals->OnRewardedShown.AddListener(this, &JoystickScreensMediator::ResetDirection);
}

void JoystickScreensMediator::OnRemove() {
    // A removal without a matching registration, or a second one, ends here.
    if (!std::exchange(registered_, false)) {
        return;
    }
    view->OnJoystickAxis.Remove(axisToken_);
    adSignals->OnInterShown.RemoveListener(this, &JoystickScreensMediator::ResetDirection);
    adSignals->OnRewardedShown.RemoveListener(this, &JoystickScreensMediator::ResetDirection);
}

}  // namespace sv
