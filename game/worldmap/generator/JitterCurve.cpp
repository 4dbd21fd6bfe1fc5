/*
 * Evaluates the curve by finding the two keys around a time and blending their values, either
 * along a straight line or with a cubic.
 */
#include "game/worldmap/generator/JitterCurve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace sv {
namespace {

float Slope(const JitterCurve::Key& a, const JitterCurve::Key& b) {
    const float dt = b.Time - a.Time;
    return dt > 0.0f ? (b.Value - a.Value) / dt : 0.0f;
}

}  // namespace

float JitterCurve::Evaluate(float time) const {
    if (Keys.empty())
        return 0.0f;
    // NaN fails every comparison below and would search past the last key.
    if (std::isnan(time))
        return std::numeric_limits<float>::quiet_NaN();
    if (time <= Keys.front().Time)
        return Keys.front().Value;
    if (time >= Keys.back().Time)
        return Keys.back().Value;

    // The time lies strictly between the end keys here, so i1 is at least 1 and i0 is valid. Among
    // keys with equal times, the last becomes k0.
    const auto after = std::upper_bound(Keys.begin(), Keys.end(), time,
                                        [](float t, const Key& k) { return t < k.Time; });
    const std::size_t i1 = static_cast<std::size_t>(after - Keys.begin());
    const std::size_t i0 = i1 - 1;
    const Key& k0 = Keys[i0];
    const Key& k1 = Keys[i1];
    const float dt = k1.Time - k0.Time;
    if (dt <= 0.0f)
        return k1.Value;
    const float s = (time - k0.Time) / dt;
    if (Tangents == TangentMode::Linear)
        return k0.Value + (k1.Value - k0.Value) * s;

    const auto tangent = [this](std::size_t i) {
        const std::size_t prev = i == 0 ? i : i - 1;
        const std::size_t next = i + 1 < Keys.size() ? i + 1 : i;
        return Slope(Keys[prev], Keys[next]);
    };
    // The basis runs over s from 0 to 1, so slopes per unit of time are scaled by the segment's
    // length. Keys (0,0), (1,1), (2,0) have slopes 1 and 0 at the first two, giving 0.625 at time
    // 0.5.
    const float m0 = tangent(i0) * dt;
    const float m1 = tangent(i1) * dt;
    // Cubic Hermite basis.
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * k0.Value + (s3 - 2 * s2 + s) * m0 +
           (-2 * s3 + 3 * s2) * k1.Value + (s3 - s2) * m1;
}

}  // namespace sv
