#pragma once

namespace sv {

// Reads the chest configuration and statistics and rolls chest rewards. Until the meta-game is in,
// a fresh install's answer: nothing to do.
class TimedChestDataService {
public:
    virtual ~TimedChestDataService() = default;
};

}  // namespace sv
