#pragma once

namespace sv {

// Where a banner sits on the screen.
enum class AdViewPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Centered = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// A value outside the nine positions sits at the bottom centre.
inline AdViewPosition ValidAdViewPosition(int value) {
    return value >= 0 && value <= 8 ? static_cast<AdViewPosition>(value)
                                    : AdViewPosition::BottomCenter;
}

}  // namespace sv
