#pragma once

namespace sv {

// The standard easing curves. Each maps linear progress 0..1 to eased progress (0 at 0 and
// 1 at 1; Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class EaseCurve {
public:
    static constexpr float kDefaultOvershoot = 1.70158f;

    // `overshootOrAmplitude` shapes Back (overshoot) and Elastic (amplitude); `period` is the
    // Elastic period (0 picks the usual 0.3, or 0.45 for InOut).
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot,
                          float period = 0.0f);
};

}  // namespace sv
