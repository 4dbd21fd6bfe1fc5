/*
 * Passes the joystick's direction to its listeners as a Vector2, through a group with a single
 * signal.
 */
#pragma once

#include "game/data/signals/SignalGroupFields.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ioc/Signal.h"

namespace sv {

// The player's input.
class InputSignals {
public:
    // The joystick's direction.
    Signal<Vector2> OnJoystickAxis;
};

template <>
struct SignalGroupFields<InputSignals> {
    using G = InputSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    // With one entry the deduced type is still a tuple, of size 1, so the shared helpers work
    // unchanged.
    static constexpr std::tuple fields{
        F<Vector2>{"OnJoystickAxis", &G::OnJoystickAxis},
    };
};

static_assert(SignalCount<InputSignals>() == 1);
static_assert(FieldsCoverGroup<InputSignals>());

}  // namespace sv
