/*
 * Input enters through InjectPointer: a Down goes to BeginPointer and on to Press, while a Move or
 * Up goes to ContinuePointer, then Move and, for an Up, Release. Between calls, each held pointer
 * lives in one shared static state, keyed by id, with the objects chosen at its press. Press and
 * Release lay the canvases out again before they raycast, so targets match the current layout.
 * Handlers run inside the injecting call and may inject events themselves, so the order of map
 * changes and handler calls matters.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/engine/Input.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/ScreenCover.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/PointerHandlers.h"

namespace sv {

struct EventSystem::State {
    std::map<int, PointerEventData> down;  // pointers pressed and not yet lifted
    std::set<int> ignored;                 // later fingers while multi-touch is off
    float dragThreshold = 10.0f;
};

EventSystem::State& EventSystem::state() {
    // Built on first use, so it is ready whatever order static objects start in.
    static State s;
    return s;
}

namespace {

// The frame step is empty because events are handled as they are injected; the entry is there for
// the reset callback.
const bool registered = [] {
    PlayerLoop::AddSystem(
        FramePhase::FrameStart, LoopOrder::Input + 1, "UI events", [] {}, &EventSystem::Reset);
    return true;
}();

}  // namespace

void EventSystem::InjectPointer(PointerAction action, const Vector2& screenPosition,
                                int pointerId) {
    if (action == PointerAction::Down) {
        BeginPointer(screenPosition, pointerId);
    } else {
        ContinuePointer(action == PointerAction::Up, screenPosition, pointerId);
    }
}

void EventSystem::BeginPointer(const Vector2& screenPosition, int pointerId) {
    State& s = state();
    // The old press ends at its last known position and can still click there. Its entry goes
    // first, so handlers run by Release find the pointer already up.
    if (auto it = s.down.find(pointerId); it != s.down.end()) {
        PointerEventData unfinished = it->second;  // a second press without a release
        s.down.erase(it);
        Release(unfinished);
    }
    // With 0 held, a Down of 1 is ignored. If 0 lifts and 1 sends another Down without an Up, 1
    // stays ignored.
    if (!Input::multiTouchEnabled() && (!s.down.empty() || s.ignored.contains(pointerId))) {
        s.ignored.insert(pointerId);
        return;
    }
    s.ignored.erase(pointerId);
    PointerEventData data;
    data.pointerId = pointerId;
    data.position = screenPosition;
    data.pressPosition = screenPosition;
    Press(data);
    // Stored after the press handlers return, so IsPointerOverGameObject called from OnPointerDown
    // does not count this press yet.
    s.down[pointerId] = data;
}

// Handlers may inject further events: the pointer is worked on as a copy and stored back
// only while it is still down.
void EventSystem::ContinuePointer(bool lift, const Vector2& screenPosition, int pointerId) {
    State& s = state();
    auto it = s.down.find(pointerId);
    if (it == s.down.end()) {
        if (lift) {
            s.ignored.erase(pointerId);
        }
        return;
    }
    PointerEventData data = it->second;
    // A lift moves first: an Up 30 pixels from the press, at threshold 10, still begins and
    // delivers a drag before it ends.
    Move(data, screenPosition);
    if (lift) {
        s.down.erase(pointerId);
        Release(data);
    } else if (auto again = s.down.find(pointerId); again != s.down.end()) {
        // Looked up afresh, since a handler may have erased the entry and left `it` dangling.
        again->second = data;
    }
}

void EventSystem::Press(PointerEventData& data) {
    Canvas::ForceUpdateCanvases();
    GameObject* hit = RaycastTop(data.position);
    data.delta = Vector2::zero();
    data.pointerCurrentRaycast = hit;
    data.rawPointerPress = hit;
    data.eligibleForClick = true;
    data.dragging = false;
    data.useDragThreshold = true;

    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Without a down handler, the nearest click handler becomes the press target, so Release has
    // something to match. The drag handler is found separately and may be another object, such as
    // a list around a button.
    if (press == nullptr) {
        press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    data.pointerPress = press;
    GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    data.pointerDrag = drag;
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, "OnInitializePotentialDrag",
        [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerEventData& data, const Vector2& position) {
    data.delta = position - data.position;
    data.position = position;
    // A still pointer that has a target sends no OnDrag; one without a target is raycast again.
    if (data.delta.Equals(Vector2::zero()) && data.pointerCurrentRaycast) {
        return;
    }
    Canvas::ForceUpdateCanvases();
    data.pointerCurrentRaycast = RaycastTop(position);
    GameObject* drag = data.pointerDrag.get();
    if (drag == nullptr) {
        return;
    }
    const float travelled = Vector2::Distance(position, data.pressPosition);
    // Distance is straight from the press point: from (100, 100) to (106, 108) is 10, which meets
    // the default threshold. Moving back does not end the drag.
    if (!data.dragging && (!data.useDragThreshold || travelled >= state().dragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, "OnBeginDrag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    if (!data.dragging) {
        return;
    }
    // The press gets its OnPointerUp now, and clearing it keeps Release from sending a second.
    // When one object takes both press and drag, it stays eligible and can still be clicked after
    // dragging.
    if (data.pointerPress.get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(
            data.pointerPress.get(), "OnPointerUp",
            [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerEventData& data) {
    Canvas::ForceUpdateCanvases();
    GameObject* hit = RaycastTop(data.position);
    data.pointerCurrentRaycast = hit;
    GameObject* press = data.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, "OnPointerUp",
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Both ends resolve to a handler, so pressing a button's label and releasing on its icon
    // clicks. A child with just a down handler inside a clickable parent does not: the press is
    // the child, the click handler the parent.
    if (press != nullptr && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), "OnEndDrag",
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Cleared last, so OnEndDrag still sees the drag's state.
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

namespace {

// Raycast targets under the point, top-most first; stops at the first when `firstOnly`.
std::vector<Graphic*> Raycast(const Vector2& screenPosition, bool firstOnly) {
    std::vector<Graphic*> hits;
    if (ScreenCover::covered()) {
        return hits;
    }
    const std::vector<Graphic*> drawn = Canvas::GraphicsInDrawOrder();
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        Graphic* g = *it;
        const GameObject& go = *g->gameObject();
        // Tests on the graphic itself come first, so the group and mask checks run just for
        // graphics under the point.
        if (g->raycastTarget && g->Raycast(screenPosition) && CanvasGroup::AllowsRaycasts(go) &&
            Mask::PassesMasks(go, screenPosition)) {
            hits.push_back(g);
            if (firstOnly) {
                break;
            }
        }
    }
    return hits;
}

}  // namespace

std::vector<Graphic*> EventSystem::RaycastAll(const Vector2& screenPosition) {
    return Raycast(screenPosition, false);
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPosition) {
    const std::vector<Graphic*> hits = Raycast(screenPosition, true);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (const auto& [id, data] : state().down) {
        // Uses each held pointer's last stored position and does not refresh the layout; ignored
        // fingers do not count.
        if ((pointerId < 0 || id == pointerId) && RaycastTop(data.position) != nullptr) {
            return true;
        }
    }
    return false;
}

float EventSystem::pixelDragThreshold() {
    return state().dragThreshold;
}

void EventSystem::SetPixelDragThreshold(float pixels) {
    // At 0, which negative values become, the first movement starts a drag.
    state().dragThreshold = std::max(0.0f, pixels);
}

void EventSystem::Reset() {
    State& s = state();
    s.down.clear();
    s.ignored.clear();
    // Must match the initial value in State.
    s.dragThreshold = 10.0f;
}

}  // namespace sv
