/*
 * Start subscribes to the Button on the same object and keeps the reference and token that
 * OnDestroy needs to unsubscribe. Without a Button, neither method does anything.
 */
#include "game/ui/core/StandardButtonHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace sv {

void StandardButtonHelper::Start() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) {
        return;
    }
    button_ = Ref<Button>(button);
    // The listener tests its own Ref first, so a click without a live helper is dropped.
    token_ = button->onClick.AddListener([self = Ref<StandardButtonHelper>(this)] {
        if (self) {
            self->OnButtonClick();
        }
    });
}

void StandardButtonHelper::OnDestroy() {
    if (button_) {
        button_->onClick.RemoveListener(token_);
    }
}

}  // namespace sv
