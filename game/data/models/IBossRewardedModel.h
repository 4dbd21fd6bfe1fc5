#pragma once

#include <cstdint>

#include "game/data/models/ISaveLoad.h"

namespace sv {

// The countdown until the next boss level, and which boss comes next.
class IBossRewardedModel : public ISaveLoad {
public:
    virtual float remainingTime() const = 0;
    virtual void SetRemainingTime(float seconds) = 0;
    virtual bool isBossAvailable() const = 0;
    virtual std::int32_t nextBossIndex() const = 0;
    virtual void SetNextBossIndex(std::int32_t index) = 0;
};

}  // namespace sv
