/*
 * Awake records the resting scale before Start punches it, so OnDisable has a value to return to.
 */
#include "game/ui/core/UIScaleAnimation.h"

#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void UIScaleAnimation::Awake() { restScale_ = transform()->localScale(); }

void UIScaleAnimation::Start() {
    TransformTweens::PunchScale(transform(), Vector3::one() * punchScale, duration, vibrato,
                                elasticity)
        .SetLoops(loops, loopType)
        .SetEase(ease)
        .SetUpdate(true);
}

void UIScaleAnimation::OnDisable() {
    // Killing the tween can leave the scale in mid-punch, so the resting scale is written after
    // the kill.
    Tweens::Kill(transform());
    transform()->SetLocalScale(restScale_);
}

void UIScaleAnimation::OnDestroy() { Tweens::Kill(transform()); }

}  // namespace sv
