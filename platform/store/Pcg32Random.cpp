/*
 * Steps a 64-bit state by multiply and add, and makes each 32-bit draw from the state before the
 * step.
 */
#include "platform/store/Pcg32Random.h"

namespace sv {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}

Pcg32Random::Pcg32Random(std::uint64_t seed, std::uint64_t stream) {
    Seed(seed, stream);
}

void Pcg32Random::InitState(std::int32_t seed) {
    // Going through uint32 avoids sign extension: seed -1 becomes 4294967295. The stream number
    // stays.
    Seed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)), stream_);
}

void Pcg32Random::Seed(std::uint64_t seed, std::uint64_t stream) {
    stream_ = stream;
    state_ = 0;
    increment_ = (stream << 1u) | 1u;
    // From state 0 this step leaves the increment as the state; the second one mixes in the seed.
    NextUInt();
    state_ += seed;
    NextUInt();
}

void Pcg32Random::MoveTo(const Position& position) {
    state_ = position.state;
    increment_ = position.increment | 1u;  // an LCG increment is odd
    stream_ = position.stream;
}

std::uint32_t Pcg32Random::NextUInt() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the shift below 32: rotation 0 gives (32 - 0) & 31 = 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

}  // namespace sv
