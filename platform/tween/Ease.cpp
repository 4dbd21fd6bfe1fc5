/*
 * Turns linear progress into eased progress with one formula per curve and no stored state.
 * Evaluate picks the curve; simple ones are computed in place, while bounce and elastic use
 * helpers that the InOut forms reuse by squeezing each half into half the range. Progress is not
 * clamped for the caller, who must keep it within 0..1: past 1, for example, InCirc takes the
 * square root of a negative number.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace sv {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kTwoPi = kPi * 2.0f;

// Four parabolas of equal steepness, each moved to its own centre and raised so that neighbours
// meet at 1. The steepness is d squared, which makes the first arc reach 1 exactly at 1/d. For t =
// 0.5 the second arc applies: t becomes about -0.045, the square term 0.0156, and the result
// 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Phase shift of an elastic wave for amplitude `a` (at least 1) and period `p`.
float ElasticShift(float& a, float p) {
    // An amplitude below 1 would put the asin argument above 1, where it has no value. It is
    // raised to 1 in the caller's variable too, and a quarter period is what the general formula
    // gives for 1.
    if (a < 1.0f) {
        a = 1.0f;
        return p / 4.0f;
    }
    return p / kTwoPi * std::asin(1.0f / a);
}

float InElastic(float t, float a, float p) {
    // The ends are returned exactly because the decaying wave does not quite vanish: with
    // amplitude 1 and period 0.3 the formula gives about -0.0005 at 0.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // The shift makes the sine equal -1/a when the shifted t is 0, so the curve arrives at 1
    // whatever the amplitude.
    const float s = ElasticShift(a, p);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}

float OutElastic(float t, float a, float p) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // Here the same shift cancels the added 1 at t = 0, so the curve leaves from 0.
    const float s = ElasticShift(a, p);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t, float overshoot, float period) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // Both halves meet at 0.5 and mirror each other: 0.25 gives 0.125 and 0.75 gives
            // 0.875.
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) {
                return 8.0f * t * t * t * t;
            }
            const float u = t - 1.0f;
            // The factor 8 is half of 2 to the fourth, so this equals half the quartic of 2t - 2
            // without doubling u first.
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) {
                return 16.0f * t * t * t * t * t;
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        case Ease::InExpo:
            // A power of two never reaches 0 (it is about 0.001 at t = 0), so the start is pinned.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo: {
            if (t <= 0.0f || t >= 1.0f) {
                return t <= 0.0f ? 0.0f : 1.0f;
            }
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        }
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) {
                return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            // A zero or negative period is replaced before the helper divides by it.
            return InElastic(t, overshoot, period > 0.0f ? period : 0.3f);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period > 0.0f ? period : 0.3f);
        case Ease::InOutElastic: {
            // The period is measured on each half's own 0..1 scale, so 0.45 spans 0.225 of the
            // whole curve.
            const float p = period > 0.0f ? period : 0.45f;
            return t < 0.5f ? 0.5f * InElastic(2.0f * t, overshoot, p)
                            : 0.5f * OutElastic(2.0f * t - 1.0f, overshoot, p) + 0.5f;
        }
        case Ease::InBack:
            // The result is negative while t is below overshoot / (overshoot + 1), about 0.63 by
            // default; t = 0.5 gives about -0.088.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would also shrink the overshoot, so it is enlarged
            // first. With the default, t = 0.25 dips to about -0.1.
            const float s = overshoot * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            // The Out curve turned around in both time and value.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that is none of the enumerators; it is treated as linear.
    return t;
}

}  // namespace sv
