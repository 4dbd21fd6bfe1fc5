#pragma once

#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

// Clips its children to its rect. Nothing is drawn here; what it changes is input: the
// pointer lands on a child only inside the mask.
class Mask : public UIBehaviour {
public:
    bool showMaskGraphic = true;

    bool Contains(const Vector2& screenPoint) const;
    // Whether every enabled mask above `object` lets the point through.
    static bool PassesMasks(const GameObject& object, const Vector2& screenPoint);
};

}  // namespace sv
