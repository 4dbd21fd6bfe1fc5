#pragma once

#include <cstdint>

#include "platform/engine/math/Math.h"

namespace sv {

// A seeded stream of random numbers. Game code gets one injected so tests can fix the draws;
// every implementation gives the same results with any standard library.
class IRandom {
public:
    virtual ~IRandom() = default;

    // Restarts the stream from a seed (the world map reseeds its own stream per planet).
    virtual void InitState(std::int32_t seed) = 0;
    // Uniform 32 bits: the source of every other draw.
    virtual std::uint32_t NextUInt() = 0;

    // A whole number in [min, maxExclusive); min when the range is empty.
    virtual std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // A number in [min, maxInclusive].
    virtual float Range(float min, float maxInclusive);
    // A number in [0, 1], both ends included.
    virtual float value();
    virtual Vector2 insideUnitCircle();
    virtual Vector3 insideUnitSphere();
    virtual Vector3 onUnitSphere();
};

}  // namespace sv
