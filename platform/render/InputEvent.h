#pragma once

#include <vector>

namespace sv {

enum class InputEventKind { PointerDown, PointerMove, PointerUp, KeyDown, Resize, Quit };

// Keys the game reacts to on a desktop; others arrive as Other.
enum class InputKey { Other, Escape, F12 };

// One event of the device, already in screen pixels (origin bottom-left).
struct InputEvent {
    InputEventKind kind = InputEventKind::Quit;
    float x = 0.0f;
    float y = 0.0f;
    InputKey key = InputKey::Other;
    int width = 0;  // Resize: the new drawing size
    int height = 0;
};

// Where player input comes from: the window, or nothing when headless.
class IInputSource {
public:
    virtual ~IInputSource() = default;
    // Appends the events that arrived since the last call.
    virtual void Poll(std::vector<InputEvent>& events) = 0;
};

// A window's pointer position to screen pixels: the window may be drawn at another size than
// it reports (a high-density display), and its rows run top to bottom.
struct PointerMapping {
    int windowWidth = 1;
    int windowHeight = 1;
    int screenWidth = 1;
    int screenHeight = 1;

    void ToScreen(float windowX, float windowY, float& screenX, float& screenY) const {
        const float sx = static_cast<float>(screenWidth) / static_cast<float>(windowWidth);
        const float sy = static_cast<float>(screenHeight) / static_cast<float>(windowHeight);
        screenX = windowX * sx;
        screenY = static_cast<float>(screenHeight) - windowY * sy;
    }
};

}  // namespace sv
