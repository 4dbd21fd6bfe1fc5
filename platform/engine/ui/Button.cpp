/*
 * Forwards a pointer click to onClick while the button is active, enabled and interactable.
 */
#include "platform/engine/ui/Button.h"

namespace sv {

void Button::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace sv
