#pragma once

#include "framework/view/MVCScreenView.h"
#include "game/data/signals/AdSignals.h"
#include "game/data/signals/InputSignals.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Joystick.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Mediator.h"

namespace sv {

// The on-screen stick. Its direction goes out on every physics step, (0, 0) included: the
// player's soldier reads a stream, not changes.
class JoystickScreensView : public MVCScreenView<> {
public:
    JoystickScreensView() = default;
    JoystickScreensView(const JoystickScreensView& other)
        : MVCScreenView<>(other), joystick(other.joystick) {}

    Ref<Joystick> joystick;
    EngineEvent<Vector2> OnJoystickAxis{"OnJoystickAxis"};

    void FixedUpdate() override;
    // Lets go of the stick as if the finger had lifted and stops the soldier at once, so he
    // does not walk on under an ad.
    void ResetDirection();
};

class JoystickScreensMediator : public Mediator {
public:
    Inject<JoystickScreensView*> view{this};
    Inject<InputSignals> inputSignals{this};
    Inject<AdSignals> adSignals{this};

    void OnRegister() override;
    void OnRemove() override;

private:
    void ResetDirection() { view->ResetDirection(); }

    bool registered_ = false;
    int axisToken_ = 0;
};

}  // namespace sv
