#pragma once

#include <vector>

#include "platform/engine/ui/LayoutController.h"
#include "platform/engine/ui/TextLayout.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Places the active children of its rect (those not ignoring the layout). Children are
// anchored at the top-left corner and given their position and size on every layout pass.
class LayoutGroup : public UIBehaviour, public ILayoutGroupController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need along `axis` (0 across, 1 up), padding included.
    virtual float PreferredSize(int axis) const = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    std::vector<RectTransform*> Children() const;
    // Places a child with its top-left corner at `topLeft` (from the rect's top-left corner,
    // y growing downwards) and the given size.
    void Place(RectTransform& child, const Vector2& topLeft, const Vector2& size) const;
    // Where a block of `size` starts along `axis` inside the padded area, by the alignment.
    float AlignedStart(int axis, float size) const;
    Vector2 Size() const;
};

}  // namespace sv
