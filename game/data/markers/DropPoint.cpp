/*
 * Draws a drop point's authoring marks from its current fields, so edits to the count or radius
 * show at the next gizmo pass.
 */
#include "game/data/markers/DropPoint.h"

#include <string>

#include "game/data/ext/GizmosUtils.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Transform.h"

namespace sv {

namespace {
constexpr Color kLabelColor{0.0f, 1.0f, 1.0f, 1.0f};
constexpr int kLabelFontSize = 15;
constexpr float kLabelOffset = 5.0f;
constexpr float kLabelHeight = 1.0f;
}  // namespace

void DropPoint::OnDrawGizmos() {
    if (!showGizmo) {
        return;
    }
    const Vector3 position = transform()->position();
    GizmosUtils::DrawText("Count :" + std::to_string(greyTagCount),
                          position + Vector3(0.0f, kLabelHeight, 0.0f), kLabelColor, kLabelFontSize,
                          kLabelOffset);
    // The label colour goes only to the text; the sphere takes the gizmo colour current at the
    // time.
    Gizmos::DrawWireSphere(position, radius);
}

}  // namespace sv
