/*
 * Forwards labels to Gizmos, looking up the current gizmo colour at each call rather than storing
 * one.
 */
#include "game/data/ext/GizmosUtils.h"

#include "platform/engine/Gizmos.h"

namespace sv {

void GizmosUtils::DrawText(const std::string& text, const Vector3& position,
                           const std::optional<Color>& color, int fontSize, float verticalOffset) {
    Gizmos::DrawLabel(position, text, color.value_or(Gizmos::color()), fontSize, verticalOffset);
}

}  // namespace sv
