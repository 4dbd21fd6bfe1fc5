#pragma once

#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

class RectTransform;

// Overrides the size a layout group or a size fitter gives its object, or keeps the object
// out of the layout. A negative preferred size means "not set".
class LayoutElement : public UIBehaviour {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    // The size `rect` asks for along `axis` (0 across, 1 up): its layout element, else what
    // its layout group, text or image needs.
    static float PreferredSize(const RectTransform& rect, int axis);
    // Whether a layout group places `rect`.
    static bool TakesPart(const RectTransform& rect);
};

}  // namespace sv
