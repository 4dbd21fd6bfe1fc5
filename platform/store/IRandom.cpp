/*
 * Derives whole numbers, fractions and points from the 32-bit words of NextUInt. The shape methods
 * draw points in a box and retry until one fits, so the number of words they use varies with the
 * stream.
 */
#include "platform/store/IRandom.h"

#include <cmath>

namespace sv {

std::int32_t IRandom::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (maxExclusive <= min) {
        return min;
    }
    // Lemire's multiply-and-reject: unbiased and independent of the standard library.
    const std::uint32_t span =
        static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // The high 32 bits of the product are the result, in [0, span). The low bits show whether the
    // draw falls in the uneven remainder.
    std::uint64_t product = static_cast<std::uint64_t>(NextUInt()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // This is 2^32 mod span: for span 6 it is 4, so products with low bits 0 to 3 are redrawn.
        // It is always below span, so the outer test usually avoids the division.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
        while (low < threshold) {
            product = static_cast<std::uint64_t>(NextUInt()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(product >> 32));
}

float IRandom::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * value();
}

float IRandom::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
    constexpr float kScale = 1.0f / 16777215.0f;
    return static_cast<float>(NextUInt() >> 8) * kScale;
}

Vector2 IRandom::insideUnitCircle() {
    while (true) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) {
            return p;
        }
    }
}

Vector3 IRandom::insideUnitSphere() {
    while (true) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 IRandom::onUnitSphere() {
    while (true) {
        const Vector3 p = insideUnitSphere();
        const float length = p.magnitude();
        // Dividing by a length near zero would lose the direction or give NaN, so such points are
        // redrawn.
        if (length > 1e-4f) {
            return p / length;
        }
    }
}

}  // namespace sv
