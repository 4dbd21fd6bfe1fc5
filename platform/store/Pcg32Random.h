#pragma once

#include <cstdint>

#include "platform/store/IRandom.h"

namespace sv {

// PCG32 (XSH-RR output over a 64-bit LCG): small, fast and the same on every platform.
class Pcg32Random : public IRandom {
public:
    explicit Pcg32Random(std::uint64_t seed = 0, std::uint64_t stream = 0);

    void InitState(std::int32_t seed) override;
    std::uint32_t NextUInt() override;

    // Restarts with a full 64-bit seed on the given stream; streams never overlap.
    void Seed(std::uint64_t seed, std::uint64_t stream);

    // Where the generator stands, so a later process can go on drawing from there.
    struct Position {
        std::uint64_t state = 0;
        std::uint64_t increment = 1;
        std::uint64_t stream = 0;
    };
    Position position() const { return {state_, increment_, stream_}; }
    void MoveTo(const Position& position);

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 1;
    std::uint64_t stream_ = 0;
};

}  // namespace sv
