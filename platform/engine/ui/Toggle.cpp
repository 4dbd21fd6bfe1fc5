/*
 * Holds an on/off state that clicks and code change through Set, which updates the mark before it
 * tells listeners and ignores a state already held.
 */
#include "platform/engine/ui/Toggle.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Graphic.h"

namespace sv {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) {
        return;
    }
    isOn_ = on;
    ShowGraphic();
    if (notify) {
        onValueChanged.Invoke(on);
    }
}

void Toggle::ShowGraphic() const {
    // A mark on the toggle's own object is left alone, because deactivating it would switch off
    // the toggle itself.
    if (Graphic* mark = graphic.get(); mark != nullptr && mark->gameObject() != gameObject()) {
        mark->gameObject()->SetActive(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData& /*eventData*/) {
    if (isActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::OnEnable() {
    ShowGraphic();
}

}  // namespace sv
