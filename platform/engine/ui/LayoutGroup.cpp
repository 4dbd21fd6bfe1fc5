/*
 * Gives layout groups their shared tools: which children take part, how much room there is and how
 * a child is put in its spot. Spots are measured down from the top-left corner and turned here
 * into anchored positions, where y grows upwards.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> children;
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return children;
    }
    for (Transform* child : rect->children()) {
        auto* childRect = dynamic_cast<RectTransform*>(child);
        if (childRect != nullptr && child->gameObject()->activeInHierarchy() &&
            LayoutElement::TakesPart(*childRect)) {
            children.push_back(childRect);
        }
    }
    return children;
}

Vector2 LayoutGroup::Size() const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr ? rect->rect().size() : Vector2::zero();
}

void LayoutGroup::Place(RectTransform& child, const Vector2& topLeft, const Vector2& size) const {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The anchored position is the pivot's: a 100 by 40 child with a centred pivot and its corner
    // at (10, 20) gets (60, -40).
    child.SetAnchoredPosition(
        {topLeft.x + size.x * pivot.x, -topLeft.y - size.y * (1.0f - pivot.y)});
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    // Needs TextAnchor to run row by row from the upper left: index 5 gives 1 across (right) and
    // 0.5 down (middle).
    const int index = static_cast<int>(childAlignment);
    // Across: left, centre, right; down: upper, middle, lower.
    const float t =
        axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
    const float start = axis == 0 ? padding.left : padding.top;
    const float inner = Size()[axis] - (axis == 0 ? padding.horizontal() : padding.vertical());
    // A block larger than the room sticks out: centred, 80 in 50 starts 15 before the padded area.
    return start + (inner - size) * t;
}

}  // namespace sv
