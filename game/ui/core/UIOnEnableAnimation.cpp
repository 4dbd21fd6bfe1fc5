/*
 * Slides between the resting position recorded in Awake and a point one screen away. OnEnable
 * jumps to the far point and tweens back to rest, while Hide moves by the same offset from
 * wherever the object stands. Awake has to run before the first OnEnable, because origin_ is where
 * the slide ends.
 */
#include "game/ui/core/UIOnEnableAnimation.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void UIOnEnableAnimation::Awake() { origin_ = transform()->position(); }

void UIOnEnableAnimation::OnEnable() {
    Transform* t = transform();
    // A move still running would compete with the new one for the position, so it goes before the
    // jump.
    Tweens::Kill(t);
    t->SetPosition(origin_ + Offset());
    TransformTweens::Move(t, origin_, animDur).SetDelay(animDelay).SetEase(animEase).SetUpdate(true);
}

void UIOnEnableAnimation::OnDestroy() { Tweens::Kill(transform()); }

void UIOnEnableAnimation::Hide(std::function<void()> onCompleted) {
    Transform* t = transform();
    // Relative, so Offset() is a distance and not a destination: RIGHT on a screen 1080 wide adds
    // 1080 to x.
    TransformTweens::Move(t, Offset(), animDur)
        .SetRelative()
        .SetEase(animEase)
        .SetUpdate(true)
        .OnComplete([done = std::move(onCompleted)] {
            if (done) {
                done();
            }
        });
}

Vector3 UIOnEnableAnimation::Offset() const {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    switch (revealAnim) {
        case RevealAnimSide::UP: return {0.0f, height, 0.0f};
        case RevealAnimSide::DOWN: return {0.0f, -height, 0.0f};
        case RevealAnimSide::RIGHT: return {width, 0.0f, 0.0f};
        case RevealAnimSide::LEFT: return {-width, 0.0f, 0.0f};
    }
    throw std::out_of_range("revealAnim: no side " +
                            std::to_string(static_cast<std::int32_t>(revealAnim)));
}

}  // namespace sv
