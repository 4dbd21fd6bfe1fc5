/*
 * Turns pointer positions into a stick direction and moves the handle to match. A press starts
 * tracking, drags steer only while it lasts, and a release or disabling brings the direction back
 * to zero.
 */
#include "platform/engine/ui/Joystick.h"

#include "platform/engine/ui/RectTransform.h"

namespace sv {

void Joystick::Release() {
    tracking_ = false;
    input_ = Vector2::zero();
    PlaceHandle();
}

void Joystick::OnPointerDown(PointerEventData& eventData) {
    tracking_ = true;
    Follow(eventData.position);
}

void Joystick::OnPointerUp(PointerEventData& /*eventData*/) {
    Release();
}

// Every move steers, not only those past the drag threshold.
void Joystick::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEventData& eventData) {
    if (tracking_) {
        Follow(eventData.position);
    }
}

void Joystick::OnDisable() {
    Release();
}

void Joystick::Follow(const Vector2& screenPoint) {
    const RectTransform* area = rectTransform();
    if (area == nullptr) {
        return;
    }
    // ScreenToLocalPoint does no layout of its own, so pending changes are applied first.
    area->Refresh();
    const Rect r = area->rect();
    const Vector2 radius = r.size() * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        return;
    }
    const Vector2 fromCentre = area->ScreenToLocalPoint(screenPoint) - r.center();
    Vector2 input{fromCentre.x / radius.x, fromCentre.y / radius.y};
    const float length = input.magnitude();
    // Each axis has its own radius: in a 200 by 100 rect, a point 100 right and 50 up gives (1,
    // 1), cut to about (0.71, 0.71). Past the dead zone the length is not rescaled, so it starts
    // just above `deadZone`.
    if (length <= deadZone) {
        input = Vector2::zero();
    } else if (length > 1.0f) {
        input = input / length;
    }
    input_ = input;
    PlaceHandle();
}

void Joystick::PlaceHandle() const {
    RectTransform* knob = handle.get();
    const RectTransform* area = rectTransform();
    if (knob == nullptr || area == nullptr) {
        return;
    }
    const Vector2 radius = area->rect().size() * 0.5f;
    // Counted from the handle's anchors, so it rests at the centre only if anchored there.
    knob->SetAnchoredPosition(Vector2::Scale(input_, radius) * handleRange);
}

}  // namespace sv
