#include "game/ui/core/ButtonSound.h"

#include "game/entities/managers/SoundEvents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace sv {

void ButtonSound::Start() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) {
        return;
    }
    button_ = Ref<Button>(button);
    token_ = button->onClick.AddListener([self = Ref<ButtonSound>(this)] {
        if (self) {
            SoundEvents::ButtonClick.Dispatch(self->_soundType);
        }
    });
}

void ButtonSound::OnDestroy() {
    if (button_) {
        button_->onClick.RemoveListener(token_);
    }
}

}  // namespace sv
