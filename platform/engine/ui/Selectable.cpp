/*
 * Tracks whether a widget is held: a press counts only if IsInteractable holds at that moment, and
 * it ends on release, on disabling or when interaction is switched off through SetInteractable.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"

namespace sv {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
    }
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(*gameObject());
}

void Selectable::OnPointerDown(PointerEventData& /*eventData*/) {
    pressed_ = IsInteractable();
}

void Selectable::OnPointerUp(PointerEventData& /*eventData*/) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
}

}  // namespace sv
