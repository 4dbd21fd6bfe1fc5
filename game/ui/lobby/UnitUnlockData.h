#pragma once

#include <cstdint>
#include <map>

#include "game/data/enums/PoolKey.h"

namespace sv {

// From which level index and rank index a unit of the army is available.
struct UnitUnlockData {
    std::int32_t Level = 0;
    std::int32_t Rank = 0;
};

using UnitUnlockTable = std::map<PoolKey, UnitUnlockData>;

}  // namespace sv
