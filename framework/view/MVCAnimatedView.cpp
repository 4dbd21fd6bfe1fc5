/*
 * Plays the opening animation of a view, chosen by TransitionType. Awake fetches the canvas group,
 * runs the base registration and then starts the tween, which is kept so that OnDestroy can kill
 * it before the base unregisters the view.
 */
#include "framework/view/MVCAnimatedView.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {

void MVCAnimatedView::Awake() {
    // Must precede Open, whose fade copies this reference.
    _canvasGroup = GetComponent<CanvasGroup>();
    MVCView::Awake();
    Open();
}

void MVCAnimatedView::Open() {
    switch (TransitionType) {
        case ScreenTransitionType::None:
            // Leaves before the shared SetUpdate call below, so no tween is touched.
            return;
        case ScreenTransitionType::Scale: {
            // The assigned object wins, then the first child, then the view's own transform.
            Transform* target = _scaleObject                    ? _scaleObject.get()
                                : transform()->childCount() > 0 ? transform()->GetChild(0)
                                                                : transform();
            target->SetLocalScale(Vector3{0.7f, 0.7f, 0.7f});
            _tween = TransformTweens::Scale(target, Vector3::one(), _openAnimationDuration);
            _tween.SetEase(Ease::OutBack);
            break;
        }
        case ScreenTransitionType::Disolve: {
            // A local copy lets the callback hold the group itself instead of going through the
            // view; a missing group is skipped at each step.
            Ref<CanvasGroup> group = _canvasGroup;
            _tween =
                Tweens::FromTo(0.0f, 1.0f, _openAnimationDuration, [group](const float& alpha) {
                    if (group) {
                        group->SetAlpha(alpha);
                    }
                });
            _tween.SetEase(Ease::OutQuad).SetTarget(this, [self = Ref<MVCAnimatedView>(this)] {
                return static_cast<bool>(self);
            });
            break;
        }
    }
    _tween.SetUpdate(UseIndependentTime);
}

void MVCAnimatedView::OnDestroy() {
    _tween.Kill(false);
    MVCView::OnDestroy();
}

}  // namespace sv
