#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/math/Math.h"
#include "platform/store/IRandom.h"

namespace sv {

// The battlefield's one stream of random draws, a static front over an IRandom so that a
// seed fixes a whole fight. Engine::Reset restarts it from seed 0. Until a source is given
// it draws from its own PCG32 stream.
class Random {
public:
    // Draws come from `source` from now on; null goes back to the own stream.
    static void SetSource(std::shared_ptr<IRandom> source);
    // Restarts the stream from `seed`.
    static void InitState(std::int32_t seed);

    // A whole number in [min, maxExclusive); min when the range is empty.
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive);
    // A number in [min, maxInclusive].
    static float Range(float min, float maxInclusive);
    // A number in [0, 1], both ends included.
    static float value();
    static Vector3 insideUnitSphere();

private:
    static IRandom& Source();
};

}  // namespace sv
