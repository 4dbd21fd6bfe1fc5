#pragma once

#include <array>

#include "platform/engine/math/Math.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

// Reads a layout rectangle's world corners: bottom left, top left, top right, bottom right.
struct BoundsExtensions {
    static std::array<Vector3, 4> GetCorners(const RectTransform& rect) {
        return rect.GetWorldCorners();
    }
    static float MinX(const RectTransform& rect) { return GetCorners(rect)[0].x; }
    static float MaxX(const RectTransform& rect) { return GetCorners(rect)[2].x; }
    static float MinY(const RectTransform& rect) { return GetCorners(rect)[0].y; }
    static float MaxY(const RectTransform& rect) { return GetCorners(rect)[1].y; }
};

}  // namespace sv
