/*
 * Walks up from a graphic's own object to the first enabled canvas, and tests screen points
 * against its rect; a graphic without a RectTransform is not hit by this test.
 */
#include "platform/engine/ui/Graphic.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {

Canvas* Graphic::canvas() const {
    for (const Transform* t = transform(); t != nullptr; t = t->parent()) {
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c != nullptr && c->enabled()) {
            return c;
        }
    }
    return nullptr;
}

bool Graphic::Raycast(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    return rect != nullptr && rect->ContainsScreenPoint(screenPoint);
}

}  // namespace sv
