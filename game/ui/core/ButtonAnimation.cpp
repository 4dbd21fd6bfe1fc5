/*
 * Plays a two-step scale tween on each click and kills it when the object is destroyed.
 */
#include "game/ui/core/ButtonAnimation.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void ButtonAnimation::OnDestroy() {
    StandardButtonHelper::OnDestroy();
    Tweens::Kill(transform());
}

void ButtonAnimation::OnButtonClick() {
    Transform* t = transform();
    // A click during a squeeze must not start from a half-shrunk scale, so the running tween goes
    // first and the scale returns to 1.
    Tweens::Kill(t);
    t->SetLocalScale(Vector3::one());
    Tweens::MakeSequence()
        .Append(TransformTweens::Scale(t, kPressedScale, kStepSeconds))
        .Append(TransformTweens::Scale(t, 1.0f, kStepSeconds))
        .SetUpdate(true)
        .SetTarget(t);
}

}  // namespace sv
