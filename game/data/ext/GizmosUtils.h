#pragma once

#include <optional>
#include <string>

#include "platform/engine/math/Math.h"

namespace sv {

class GizmosUtils {
public:
    // A label of the authoring marks, in `color` or else the current gizmo colour. Drawn only
    // by a gizmo pass.
    static void DrawText(const std::string& text, const Vector3& position,
                         const std::optional<Color>& color, int fontSize, float verticalOffset);
};

}  // namespace sv
