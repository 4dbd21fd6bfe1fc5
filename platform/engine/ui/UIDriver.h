#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Math.h"

namespace sv {

class Joystick;

// Plays the player's part for tests and screen reviews, through the event system only.
class UIDriver {
public:
    // An object by its full path from a root ("UIRoot/ScreenManager/Layer7/Bar"): roots of the
    // loaded scenes and of every canvas (persistent ones included). Null when missing.
    static GameObject* Find(std::string_view path);

    // The centre of the object's rect on screen.
    static Vector2 ScreenCentre(const GameObject& widget);
    // A press and a release at the widget's centre.
    static void Tap(const GameObject& widget, int pointerId = 0);
    static void Tap(const Vector2& screenPoint, int pointerId = 0);
    // Presses at `from` (screen pixels from the widget's centre), moves to `to` in `frames`
    // equal steps with a frame of 1/60 s after each, then lifts.
    static void Drag(const GameObject& widget, const Vector2& from, const Vector2& to, int frames,
                     int pointerId = 0);
    static void Drag(const Vector2& from, const Vector2& to, int frames, int pointerId = 0);
    // The same without lifting: the finger stays down at `to`.
    static void Hold(const Vector2& from, const Vector2& to, int frames, int pointerId = 0);

    // A finger on the stick, pushed `direction` of the way to its rim (each axis in -1..1);
    // it presses first if it is not down yet, and stays down.
    static void PushStick(Joystick& stick, const Vector2& direction);
    // The finger leaves the stick.
    static void LiftStick(Joystick& stick);
};

}  // namespace sv
