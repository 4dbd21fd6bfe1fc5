#pragma once

#include <cstdint>

#include "game/data/vo/UpgradeVo.h"

namespace sv {

// The level's upgrade table and how far along it the player is.
class IRuntimeUpgradeModel {
public:
    virtual ~IRuntimeUpgradeModel() = default;

    virtual std::int32_t currentUpgradeLevel() const = 0;
    virtual void SetCurrentUpgradeLevel(std::int32_t level) = 0;
    // Null for an index outside the table.
    virtual const UpgradeConfigData* GetUpgradeData(std::int32_t index) const = 0;
    virtual std::int32_t upgradeCount() const = 0;
};

}  // namespace sv
