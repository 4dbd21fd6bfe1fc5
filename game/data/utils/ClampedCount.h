#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/Debug.h"

namespace sv {

// Counts are held to the range of their type, never wrapped: a huge grant or a damaged value
// stops at the edge, with an error line naming the count.
template <class N>
N ClampedCount(std::int64_t value, std::string_view what) {
    static_assert(std::is_integral_v<N> && sizeof(N) <= sizeof(std::int64_t));
    constexpr std::int64_t low = std::numeric_limits<N>::min();
    constexpr std::int64_t high = std::numeric_limits<N>::max();
    if (value >= low && value <= high) {
        return static_cast<N>(value);
    }
    const N held = static_cast<N>(value < low ? low : high);
    Debug::LogError(std::string(what) + ": " + std::to_string(value) +
                    " is out of range, held at " + std::to_string(held));
    return held;
}

// count + delta, held to the range of N.
template <class N>
N ClampedSum(N count, std::int64_t delta, std::string_view what) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(static_cast<std::int64_t>(count), delta, &sum)) {
        const N held = delta > 0 ? std::numeric_limits<N>::max() : std::numeric_limits<N>::min();
        Debug::LogError(std::string(what) + ": " + std::to_string(count) + " + " +
                        std::to_string(delta) + " is out of range, held at " +
                        std::to_string(held));
        return held;
    }
    return ClampedCount<N>(sum, what);
}

}  // namespace sv
