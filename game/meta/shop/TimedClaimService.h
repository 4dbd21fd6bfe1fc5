#pragma once

namespace sv {

// The shop's timed free claims. Until the meta-game is in, a fresh install's answer: nothing to do.
class TimedClaimService {
public:
    virtual ~TimedClaimService() = default;
};

}  // namespace sv
