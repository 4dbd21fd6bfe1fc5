#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

class RectTransform;

// An on-screen stick: the finger's offset from the centre of its rect, as a fraction of the
// rect's half size, gives a direction within [-1, 1]² (longer offsets are cut to length 1,
// shorter than the dead zone count as none). The handle follows within `handleRange` of
// the radius. Release() lets go as if the finger had lifted: the finger must press again.
class Joystick : public UIBehaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IInitializePotentialDragHandler,
                 public IDragHandler {
public:
    Ref<RectTransform> handle;
    float deadZone = 0.0f;
    float handleRange = 1.0f;

    const Vector2& Direction() const { return input_; }
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    bool isHeld() const { return tracking_; }
    void Release();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    void Follow(const Vector2& screenPoint);
    void PlaceHandle() const;

    Vector2 input_;
    bool tracking_ = false;
};

}  // namespace sv
