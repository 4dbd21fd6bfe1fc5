#pragma once

#include "platform/engine/math/Rect.h"

namespace sv {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The display the game draws into: pixels, origin bottom-left. Tests and the window set it;
// the default is the phone the game was laid out for.
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static float dpi() { return dpi_; }
    // The part of the screen clear of notches and rounded corners; the whole screen unless set.
    static Rect safeArea() { return hasSafeArea_ ? safeArea_ : Rect(0, 0, float(width_), float(height_)); }
    static ScreenOrientation orientation() { return orientation_; }

    static void SetResolution(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }
    static void SetDpi(float dpi) { dpi_ = dpi; }
    static void SetSafeArea(const Rect& area) {
        safeArea_ = area;
        hasSafeArea_ = true;
    }
    static void ClearSafeArea() { hasSafeArea_ = false; }
    static void SetOrientation(ScreenOrientation o) { orientation_ = o; }
    static void Reset() {
        width_ = 1080;
        height_ = 1920;
        dpi_ = 420.0f;
        hasSafeArea_ = false;
        orientation_ = ScreenOrientation::Portrait;
    }

private:
    static inline int width_ = 1080;
    static inline int height_ = 1920;
    static inline float dpi_ = 420.0f;
    static inline Rect safeArea_{};
    static inline bool hasSafeArea_ = false;
    static inline ScreenOrientation orientation_ = ScreenOrientation::Portrait;
};

}  // namespace sv
