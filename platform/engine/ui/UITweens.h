#pragma once

#include "platform/engine/math/Math.h"
#include "platform/tween/TweenHandle.h"

namespace sv {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens on UI components. The component is the tween's target (for Tweens::Kill); once it
// is destroyed the tween dies without callbacks. A null component gives an empty handle.
class UITweens {
public:
    static Tween AnchorPos(RectTransform* rect, const Vector2& endValue, float duration);
    static Tween SizeDelta(RectTransform* rect, const Vector2& endValue, float duration);
    static Tween Scale(RectTransform* rect, const Vector3& endValue, float duration);
    static Tween Fade(CanvasGroup* group, float endValue, float duration);
    static Tween Fade(Graphic* graphic, float endValue, float duration);
    static Tween ColorTo(Graphic* graphic, const Color& endValue, float duration);
    static Tween FillAmount(Image* image, float endValue, float duration);
};

}  // namespace sv
