/*
 * Tests a point against the enabled masks above an object, stopping at the first that excludes it;
 * a mask without a rect excludes nothing.
 */
#include "platform/engine/ui/Mask.h"

#include "platform/engine/ui/RectTransform.h"

namespace sv {

bool Mask::Contains(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect == nullptr || rect->ContainsScreenPoint(screenPoint);
}

bool Mask::PassesMasks(const GameObject& object, const Vector2& screenPoint) {
    // Starts at the parent, so a mask does not block input to its own object.
    for (const Transform* t = object.transform()->parent(); t != nullptr; t = t->parent()) {
        for (const Mask* mask : t->gameObject()->GetComponents<Mask>()) {
            if (mask->enabled() && !mask->Contains(screenPoint)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace sv
