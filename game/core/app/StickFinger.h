#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

class Joystick;

// A finger on the HUD's stick, for what plays the game from outside (a script, a test): it presses the stick on screen and pushes it the way asked
// (the stick then streams its direction every physics step); without the stick on screen it
// sends the direction the stick would.
class StickFinger {
public:
    // Points the stick in `direction` (each axis in -1..1) for the coming steps.
    static void Steer(Vector2 direction);
    // Lets go of the stick; the soldier stops.
    static void Lift();

    // The stick direction that walks the soldier along the ground `delta`, through the camera
    // the player sees the battlefield with.
    static Vector2 AxisFor(const Vector3& delta);
    // The stick of the HUD's joystick screen, or null while it is not open.
    static Joystick* OnScreenStick();
};

}  // namespace sv
