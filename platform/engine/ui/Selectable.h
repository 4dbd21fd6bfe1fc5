#pragma once

#include "platform/engine/ui/PointerHandlers.h"
#include "platform/engine/ui/UIBehaviour.h"

namespace sv {

// Base of the widgets the player presses. A widget reacts only while it is interactable
// itself and every canvas group above it allows interaction.
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    // Held down by a pointer right now.
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDisable() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other) : UIBehaviour(other), interactable_(other.interactable_) {}

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace sv
