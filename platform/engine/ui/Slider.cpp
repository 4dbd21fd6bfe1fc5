/*
 * Keeps a number between two limits and shows it by moving the anchors of the fill and the handle.
 * The setters and the pointer handlers all end in Set, which clamps, stores, redraws and only then
 * notifies, so a listener reads the new value. Pointer input first becomes a 0..1 position along
 * the track. Set the limits before the value: one clamped to the old limits does not come back
 * when they widen.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/ui/RectTransform.h"

namespace sv {

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, false);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, false);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to measure against, so the position is 0.
    return maxValue_ == minValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, t));
}

float Slider::Clamp(float value) const {
    // The limits may be given in reverse: a minimum of 10 and a maximum of 0 still clamp to 0..10.
    const float low = std::fmin(minValue_, maxValue_);
    const float high = std::fmax(minValue_, maxValue_);
    value = Mathf::Clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamp(value);
    const bool changed = clamped != value_;
    value_ = clamped;
    // Redrawn even when the value is unchanged, because a limit may have moved: 5 sits at 0.5 in
    // 0..10 but at 0.25 in 0..20.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::UpdateVisuals() const {
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->SetAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
    }
}

// The track is the handle's parent when there is a handle, else the slider itself.
void Slider::SetFromPointer(const Vector2& screenPoint) {
    const RectTransform* handle = handleRect.get();
    const RectTransform* track = handle != nullptr ? handle->parentRect() : rectTransform();
    if (track == nullptr) {
        return;
    }
    const Rect area = track->rect();
    if (area.width <= 0.0f) {
        return;
    }
    const Vector2 local = track->ScreenToLocalPoint(screenPoint);
    // With xMin -50 and width 200, a local x of 30 gives 80 / 200 = 0.4, which is 4 in the limits
    // 0..10.
    SetNormalizedValue(Mathf::Clamp01((local.x - area.xMin()) / area.width));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (isActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::OnEnable() {
    UpdateVisuals();
}

}  // namespace sv
