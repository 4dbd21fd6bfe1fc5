#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"

namespace sv {

// One pointer's state as the event system hands it to the handlers.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  // moved since the previous event of this pointer
    Vector2 pressPosition;
    // The top-most raycast target under the pointer now, and when it went down.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> rawPointerPress;
    // The handlers that took the press and the drag.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    bool dragging = false;
    bool eligibleForClick = false;
    // A potential-drag handler may start dragging at once (sliders) instead of after the
    // threshold.
    bool useDragThreshold = true;
};

}  // namespace sv
