#pragma once

namespace sv {

// A button pad's press as the crate and pod handlers read it: a press held for the hold time,
// or a shorter press let go, asks once.
class HeldButton {
public:
    static constexpr float kHoldSeconds = 0.5f;

    void Reset() {
        pressTimer = 0.0f;
        hasPressed = false;
    }
    // True on the frame the press asks.
    bool Tick(bool pressing, float deltaTime) {
        if (pressing) {
            hasPressed = true;
            pressTimer += deltaTime;
            if (pressTimer >= kHoldSeconds) {
                pressTimer = 0.0f;
                return true;
            }
            return false;
        }
        if (hasPressed) {
            Reset();
            return true;
        }
        return false;
    }

    float pressTimer = 0.0f;
    bool hasPressed = false;
};

}  // namespace sv
