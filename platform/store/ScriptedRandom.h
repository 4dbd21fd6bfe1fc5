#pragma once

#include <cstdint>
#include <deque>

#include "platform/store/Pcg32Random.h"

namespace sv {

// A random stream for tests: scripted answers come first, in order, per kind of draw;
// once a kind runs dry it falls back to a fixed-seed stream. A scripted whole number
// outside the asked range is a test mistake and throws std::logic_error.
class ScriptedRandom : public IRandom {
public:
    explicit ScriptedRandom(std::uint64_t fallbackSeed = 0);

    void PushInt(std::int32_t value) { ints_.push_back(value); }
    void PushFloat(float value01) { floats_.push_back(value01); }
    std::size_t pendingInts() const { return ints_.size(); }
    std::size_t pendingFloats() const { return floats_.size(); }
    int initStateCalls() const { return initStateCalls_; }

    using IRandom::Range;
    void InitState(std::int32_t seed) override;
    std::uint32_t NextUInt() override { return fallback_.NextUInt(); }
    std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) override;
    // Scripted floats answer value(); the float range and the shapes draw through it.
    float value() override;

private:
    std::deque<std::int32_t> ints_;
    std::deque<float> floats_;
    Pcg32Random fallback_;
    int initStateCalls_ = 0;
};

}  // namespace sv
