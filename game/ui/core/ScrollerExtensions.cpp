/*
 * Computes the content position that centres an element, then jumps or slides the list there. The
 * three focus routines share one path: wait a frame, check that the list still exists, stop its
 * movement, ask FocusedContentX for the target and move. With no target the list stays where it
 * stopped.
 */
#include "game/ui/core/ScrollerExtensions.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Transform.h"
#include "platform/engine/ui/UITweens.h"
#include "platform/tasks/Async.h"
#include "platform/tween/Ease.h"

namespace sv {
namespace {

float ViewportWidth(const ScrollRect& list) {
    // A list without a viewport of its own is measured by its own rectangle.
    const RectTransform* viewport =
        list.viewport ? list.viewport.get() : dynamic_cast<const RectTransform*>(list.transform());
    return viewport != nullptr ? viewport->rect().width : 0.0f;
}

void SetContentX(RectTransform& content, float x) {
    content.SetAnchoredPosition({x, content.anchoredPosition().y});
}

// Slides the content to `x` with dragging off and the limits lifted, then puts both back.
Task<> SlideTo(Ref<ScrollRect> list, float x, float time) {
    // Saved so the list gets back its own settings, whatever they were.
    const bool horizontal = list->horizontal;
    const MovementType movement = list->movementType;
    list->horizontal = false;
    list->movementType = MovementType::Unrestricted;
    // Needs a live list with content; the callers ensure this by sliding only when FocusedContentX
    // gave a value.
    RectTransform* content = list->content.get();
    // Shared: the tween may outlive this routine when the list goes first.
    const auto done = std::make_shared<bool>(false);
    UITweens::AnchorPos(content, {x, content->anchoredPosition().y}, time)
        .SetEase(Ease::OutSine)
        .OnKill([done] { *done = true; });
    // The flag is set on kill, so a tween cut short ends the wait too; a list or content destroyed
    // meanwhile also ends it.
    while (!*done && list && list->content) {
        co_await Async::NextFrame();
    }
    if (list) {
        list->horizontal = horizontal;
        list->movementType = movement;
    }
}

}  // namespace

std::optional<float> ScrollerExtensions::FocusedContentX(const ScrollRect& list,
                                                         int elementIndex) {
    const RectTransform* content = list.content.get();
    if (content == nullptr || elementIndex < 0 || elementIndex >= content->childCount()) {
        return std::nullopt;
    }
    const float viewport = ViewportWidth(list);
    const float element = content->GetChild(elementIndex)->localPosition().x;
    // Content narrower than the viewport gives 0 here, which keeps the clamp's bounds in order and
    // the content at 0.
    const float lowest = std::min(viewport - content->rect().width, 0.0f);
    // With a viewport of 400 and content of 1000, the range is -600 to 0: an element at 600 gives
    // -400, one at 100 would give 100 and stops at 0, one at 950 would give -750 and stops at
    // -600.
    return std::clamp(viewport * 0.5f - element, lowest, 0.0f);
}

Task<> ScrollerExtensions::Focus(Ref<ScrollRect> list, int elementIndex) {
    co_await Async::NextFrame();
    // The list may have been destroyed during the awaited frame.
    if (!list) {
        co_return;
    }
    list->StopMovement();
    if (const auto x = FocusedContentX(*list, elementIndex)) {
        SetContentX(*list->content, *x);
    }
}

Task<> ScrollerExtensions::FocusWithScroll(Ref<ScrollRect> list, int elementIndex, float time) {
    co_await Async::NextFrame();
    if (!list) {
        co_return;
    }
    list->StopMovement();
    if (const auto x = FocusedContentX(*list, elementIndex)) {
        co_await SlideTo(list, *x, time);
    }
}

Task<> ScrollerExtensions::FocusWithOffsetScroll(Ref<ScrollRect> list, int elementIndex,
                                                 float time) {
    co_await Async::NextFrame();
    if (!list) {
        co_return;
    }
    list->StopMovement();
    if (const auto x = FocusedContentX(*list, elementIndex)) {
        // Only the target is clamped, not this start: with a viewport of 400, a target of -400
        // starts at -200, and a target of 0 starts at 200, outside the range.
        SetContentX(*list->content, *x + ViewportWidth(*list) * 0.5f);
        co_await SlideTo(list, *x, time);
    }
}

bool ScrollerExtensions::RectContains(const RectTransform& rect, const Vector2& screenPoint) {
    // Screen-space canvases: a screen point is a world point.
    const auto corners = rect.GetWorldCorners();
    return screenPoint.x >= corners[0].x && screenPoint.x < corners[2].x &&
           screenPoint.y >= corners[0].y && screenPoint.y < corners[1].y;
}

}  // namespace sv
