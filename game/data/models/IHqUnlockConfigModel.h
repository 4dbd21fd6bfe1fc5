#pragma once

#include <string_view>
#include <vector>

#include "game/data/config/CD_HqUnlockConfig.h"

namespace sv {

// When each headquarters building shows and may be upgraded, by placement name.
class IHqUnlockConfigModel {
public:
    virtual ~IHqUnlockConfigModel() = default;

    // The first entry for the placement; a zeroed record (empty texts and lists) when none.
    virtual UnlockConfig GetRequirements(std::string_view name) = 0;
    virtual const std::vector<UnlockConfig>& GetAllRequirements() = 0;
};

}  // namespace sv
