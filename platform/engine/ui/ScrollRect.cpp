/*
 * Moves a content rect inside a view rect by dragging, gliding and springing back. A drag records
 * its start in OnBeginDrag, and OnDrag places the content from that start. LateUpdate measures the
 * velocity while dragging and, once released, spends it on the glide or the spring. Both paths ask
 * CalculateOffset how far the content is out of bounds, write through SetContentAnchoredPosition,
 * which holds locked axes still, and end in NotifyIfMoved.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"

namespace sv {
namespace {

// How far an elastic list follows the finger past its end: less and less, never a whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    // Pulling 100 past the end of a 100 unit view shows about 35: (1 - 1 / 1.55) * 100. The result
    // approaches viewSize but does not reach it, and keeps the sign of the pull.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    RectTransform* view = viewport.get();
    return view != nullptr ? view : rectTransform();
}

Rect ScrollRect::viewBounds() const {
    const RectTransform* view = ViewRect();
    return view != nullptr ? view->rect() : Rect();
}

Rect ScrollRect::contentBounds() const {
    const RectTransform* view = ViewRect();
    const RectTransform* body = content.get();
    if (view == nullptr || body == nullptr) {
        return Rect();
    }
    const auto corners = body->GetWorldCorners();
    // The corners go through world space into the view's local units, so content that is scaled or
    // rotated against the view still gets an axis-aligned box there.
    Vector2 min(view->InverseTransformPoint(corners[0]));
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 local(view->InverseTransformPoint(corner));
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    Rect bounds = Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    // A content smaller than the view is kept inside it as placed by its pivot.
    const Rect view2 = viewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // Growing the box to at least the view's size lets CalculateOffset treat short content
        // like long content. For content 100 high in a 300 high view with pivot y 1, the excess of
        // 200 goes wholly below, so the content rests at the top.
        const float excess = view2.size()[axis] - bounds.size()[axis];
        if (excess > 0.0f) {
            const float pivot = body->pivot()[axis];
            if (axis == 0) {
                bounds = Rect::MinMaxRect(bounds.xMin() - excess * pivot, bounds.yMin(),
                                          bounds.xMax() + excess * (1.0f - pivot), bounds.yMax());
            } else {
                bounds = Rect::MinMaxRect(bounds.xMin(), bounds.yMin() - excess * pivot,
                                          bounds.xMax(), bounds.yMax() + excess * (1.0f - pivot));
            }
        }
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    const Rect view = viewBounds();
    const Rect body = contentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) {
            continue;
        }
        // A negative minOffset means a gap at the low edge, a positive maxOffset one at the high
        // edge. With a view of 0 to 100 and a body of 10 to 210, minOffset is -10, which moves the
        // body back to 0. The body is no smaller than the view, so both gaps cannot be open at
        // once; the 0.001 margin ignores rounding noise.
        const float minOffset = view.min()[axis] - (body.min()[axis] + delta[axis]);
        const float maxOffset = view.max()[axis] - (body.max()[axis] + delta[axis]);
        if (minOffset < -0.001f) {
            offset[axis] = minOffset;
        } else if (maxOffset > 0.001f) {
            offset[axis] = maxOffset;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* body = content.get();
    if (body == nullptr) {
        return;
    }
    const Vector2 current = body->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!Moves(axis)) {
            position[axis] = current[axis];
        }
    }
    if (!position.Equals(current)) {
        body->SetAnchoredPosition(position);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {
    // Pressing on a gliding list stops it, even if no drag follows.
    velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (!isActiveAndEnabled() || view == nullptr || content.get() == nullptr) {
        return;
    }
    pointerStartLocal_ = view->ScreenToLocalPoint(eventData.position);
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const RectTransform* view = ViewRect();
    if (!dragging_ || view == nullptr || content.get() == nullptr) {
        return;
    }
    const Vector2 pointerDelta = view->ScreenToLocalPoint(eventData.position) - pointerStartLocal_;
    // Worked out from the drag's start rather than the last event, so the rubber band's shortening
    // does not build up from one event to the next.
    Vector2 position = contentStartPosition_ + pointerDelta;
    // CalculateOffset measures from where the content is now, so it takes the step from the
    // current position, not from the drag's start.
    const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        const Vector2 viewSize = viewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0.0f) {
                // The offset has just put the content on its bound; it points back inside, so
                // subtracting its damped part lets the content out past the bound again. A pull
                // 100 too far in a 100 unit view ends about 35 past it.
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
    NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    // velocity_ is kept, and LateUpdate carries the content on with it.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
    RectTransform* body = content.get();
    const float dt = Time::unscaledDeltaTime();
    // A zero step has nothing to animate and would divide by zero in the velocity measurement
    // below.
    if (body == nullptr || dt <= 0.0f) {
        return;
    }
    const Vector2 offset = CalculateOffset(Vector2::zero());
    if (!dragging_ && (!offset.Equals(Vector2::zero()) || !velocity_.Equals(Vector2::zero()))) {
        Vector2 position = body->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity_[axis];
                // SmoothDamp updates speed in place, so the spring starts from the release
                // velocity and carries its own on to the next frame.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis],
                                                   speed, elasticity, Mathf::Infinity, dt);
                velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the slowdown independent of the frame rate: at
                // 0.135, a velocity of 1000 falls to about 367 after half a second. Below 1 unit
                // per second it snaps to zero, so the glide ends instead of creeping on.
                velocity_[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[axis]) < 1.0f) {
                    velocity_[axis] = 0.0f;
                }
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Trims the glide step so that it ends at the bound.
            position += CalculateOffset(position - body->anchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 newVelocity = (body->anchoredPosition() - previousPosition_) / dt;
        // Blending evens out jerky pointer movement; a 0.02 second frame moves the velocity a
        // fifth of the way to the newest measurement.
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10.0f);
    }
    // Recorded outside drags too, so a new drag's first measurement does not include earlier
    // gliding.
    previousPosition_ = body->anchoredPosition();
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    const RectTransform* body = content.get();
    if (body == nullptr) {
        return;
    }
    const Vector2 position = body->anchoredPosition();
    if (!position.Equals(lastNotified_)) {
        // Stored before the listeners run, so one that causes another check at the same position
        // does not raise the event again.
        lastNotified_ = position;
        onValueChanged.Invoke(normalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    const Rect view = viewBounds();
    const Rect body = contentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float range = body.size()[axis] - view.size()[axis];
        if (range <= 0.0f) {
            // There is no range to divide by when the content fits the view, so the axis reports
            // just one end or the other.
            result[axis] = view.min()[axis] > body.min()[axis] ? 1.0f : 0.0f;
            continue;
        }
        // With a view of 0 to 100 and content of -50 to 250, the range is 200 and the result 50 /
        // 200 = 0.25.
        result[axis] = (view.min()[axis] - body.min()[axis]) / range;
    }
    return result;
}

// The axes are set one after the other, so a change on both can raise onValueChanged twice.
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedAxis(0, position.x);
    SetNormalizedAxis(1, position.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* body = content.get();
    if (body == nullptr) {
        return;
    }
    const Rect view = viewBounds();
    const Rect bounds = contentBounds();
    const float range = bounds.size()[axis] - view.size()[axis];
    // The inverse of normalizedPosition: 0.25 of a 200 range puts the content's low edge 50 below
    // the view's. The value is not clamped, and locked axes move too, since this bypasses
    // SetContentAnchoredPosition.
    const float wantedMin = view.min()[axis] - value * range;
    const float move = wantedMin - bounds.min()[axis];
    if (std::fabs(move) < 0.001f) {
        return;
    }
    Vector2 position = body->anchoredPosition();
    position[axis] += move;
    body->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    NotifyIfMoved();
}

}  // namespace sv
