#include "game/ui/core/ButtonAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void ButtonAnimation::Start() {
    Button* button = GetComponent<Button>();
    if (button == nullptr) {
        return;
    }
    button_ = Ref<Button>(button);
    token_ = button->onClick.AddListener([self = Ref<ButtonAnimation>(this)] {
        if (self) {
            self->Play();
        }
    });
}

void ButtonAnimation::OnDestroy() {
    if (button_) {
        button_->onClick.RemoveListener(token_);
    }
    Tweens::Kill(transform());
}

void ButtonAnimation::Play() {
    Transform* t = transform();
    Tweens::Kill(t);
    t->SetLocalScale(Vector3::one());
    Tweens::MakeSequence()
        .Append(TransformTweens::Scale(t, kPressedScale, kStepSeconds))
        .Append(TransformTweens::Scale(t, 1.0f, kStepSeconds))
        .SetUpdate(true)
        .SetTarget(t);
}

}  // namespace sv
