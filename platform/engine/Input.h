#pragma once

#include <vector>

#include "platform/engine/math/Math.h"

namespace sv {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen as seen in this frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Key codes the game and the window use (values of the usual engine numbering).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
};

// Player input as of the current frame. The device side (the window, or a test) injects
// events at any time; they take effect at the start of the next frame, so "down" and "up"
// read true for exactly one frame and touch phases follow Began, Moved / Stationary, Ended.
class Input {
public:
    // With multi-touch off only the first finger is seen; later fingers are ignored until
    // they lift.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    // The first touch also drives the mouse position and button 0.
    static bool simulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool enabled);

    static int touchCount();
    // The touch at `index` (0 <= index < touchCount), a default touch otherwise.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or mouse button held, or a finger on the screen.
    static bool anyKey();
    // A key or mouse button went down, or a finger touched, this frame.
    static bool anyKeyDown();

    // Device side.
    static void InjectTouch(int fingerId, TouchPhase phase, const Vector2& position);
    static void InjectMousePosition(const Vector2& position);
    static void InjectMouseButton(int button, bool down);
    static void InjectKey(KeyCode key, bool down);
};

}  // namespace sv
