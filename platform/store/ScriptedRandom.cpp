/*
 * Answers draws from two queues, one for whole numbers and one for floats, and turns to the base
 * class's draws when the queue asked is empty.
 */
#include "platform/store/ScriptedRandom.h"

#include <stdexcept>
#include <string>

namespace sv {

ScriptedRandom::ScriptedRandom(std::uint64_t fallbackSeed) : fallback_(fallbackSeed) {}

void ScriptedRandom::InitState(std::int32_t seed) {
    // Only the fallback is reseeded; queued answers stay in place.
    ++initStateCalls_;
    fallback_.InitState(seed);
}

std::int32_t ScriptedRandom::Range(std::int32_t min, std::int32_t maxExclusive) {
    if (ints_.empty()) {
        return IRandom::Range(min, maxExclusive);
    }
    const std::int32_t next = ints_.front();
    ints_.pop_front();
    // An empty range accepts min alone: Range(5, 5) returns a scripted 5 and throws on 4. The
    // value is already off the queue when it throws.
    const bool empty = maxExclusive <= min;
    if ((empty && next != min) || (!empty && (next < min || next >= maxExclusive))) {
        throw std::logic_error("scripted value " + std::to_string(next) + " is outside [" +
                               std::to_string(min) + ", " + std::to_string(maxExclusive) + ")");
    }
    return next;
}

float ScriptedRandom::value() {
    if (floats_.empty()) {
        return IRandom::value();
    }
    const float next = floats_.front();
    floats_.pop_front();
    return next;
}

}  // namespace sv
