/*
 * Draws a gizmo marker for a section start: a text label lifted above the object's world position
 * and a sphere centred on that position.
 */
#include "game/data/markers/SectionStart.h"

#include <string>

#include "game/data/ext/GizmosUtils.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Transform.h"

namespace sv {

namespace {
constexpr int kLabelFontSize = 55;
// Added to y only: a start at y = 2 gets its label at y = 5.
constexpr float kLabelHeight = 3.0f;
constexpr float kMarkerRadius = 0.5f;
}  // namespace

void SectionStart::OnDrawGizmos() {
    const Vector3 position = transform()->position();
    GizmosUtils::DrawText("Section " + std::to_string(sectionIndex),
                          position + Vector3(0.0f, kLabelHeight, 0.0f), std::nullopt,
                          kLabelFontSize, 0.0f);
    Gizmos::DrawSphere(position, kMarkerRadius);
}

}  // namespace sv
