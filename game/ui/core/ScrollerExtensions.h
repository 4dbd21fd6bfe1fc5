#pragma once

#include <optional>

#include "platform/engine/Ref.h"
#include "platform/engine/math/Math.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tasks/Task.h"

namespace sv {

// Brings an element of a horizontal scroll list to the middle of its viewport.
struct ScrollerExtensions {
    // Waits a frame (the layout settles), stops the list and jumps there.
    static Task<> Focus(Ref<ScrollRect> list, int elementIndex);
    // The same with a sine-eased slide of `time` seconds; dragging is off meanwhile.
    static Task<> FocusWithScroll(Ref<ScrollRect> list, int elementIndex, float time);
    // Jumps half a viewport left of the element first, then slides.
    static Task<> FocusWithOffsetScroll(Ref<ScrollRect> list, int elementIndex, float time);
    // Lower edges inside, upper edges outside.
    static bool RectContains(const RectTransform& rect, const Vector2& screenPoint);

    // The content's x that centres the element, within the scroll range; none without it.
    static std::optional<float> FocusedContentX(const ScrollRect& list, int elementIndex);
};

}  // namespace sv
