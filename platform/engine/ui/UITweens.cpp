/*
 * Builds tweens on UI properties by giving ComponentTween the component, the end value, the
 * duration and two lambdas, one reading the property and one writing it. The lambdas capture
 * nothing and get the component as an argument, so they keep no pointer to it of their own. Scale
 * differs: it goes through TransformTweens, because scale is tweened there as a transform
 * property.
 */
#include "platform/engine/ui/UITweens.h"

#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/ComponentTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace sv {
Tween UITweens::AnchorPos(RectTransform* rect, const Vector2& endValue, float duration) {
    return ComponentTween<Vector2>(
        rect, endValue, duration, [](const RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

Tween UITweens::SizeDelta(RectTransform* rect, const Vector2& endValue, float duration) {
    return ComponentTween<Vector2>(
        rect, endValue, duration, [](const RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

Tween UITweens::Scale(RectTransform* rect, const Vector3& endValue, float duration) {
    return TransformTweens::Scale(rect, endValue, duration);
}

Tween UITweens::Fade(CanvasGroup* group, float endValue, float duration) {
    return ComponentTween<float>(
        group, endValue, duration, [](const CanvasGroup& g) { return g.alpha(); },
        [](CanvasGroup& g, float a) { g.SetAlpha(a); });
}

// Works on the graphic's own alpha, whereas the CanvasGroup overload works on the group's; the
// pointer type picks between them.
Tween UITweens::Fade(Graphic* graphic, float endValue, float duration) {
    return ComponentTween<float>(
        graphic, endValue, duration, [](const Graphic& g) { return g.alpha(); },
        [](Graphic& g, float a) { g.SetAlpha(a); });
}

Tween UITweens::ColorTo(Graphic* graphic, const Color& endValue, float duration) {
    return ComponentTween<Color>(
        graphic, endValue, duration, [](const Graphic& g) { return g.color(); },
        [](Graphic& g, const Color& c) { g.SetColor(c); });
}

// The end value is passed on without a range check here.
Tween UITweens::FillAmount(Image* image, float endValue, float duration) {
    return ComponentTween<float>(
        image, endValue, duration, [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float f) { i.SetFillAmount(f); });
}

}  // namespace sv
