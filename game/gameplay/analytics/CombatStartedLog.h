#pragma once

#include "game/gameplay/analytics/BuildingProgressLog.h"

namespace sv {

// A fight started at the charge area.
class CombatStartedLog : public BuildingProgressLog {
public:
    void Execute() override { LogBuildingUse(BuildingType::CHARGE_AREA); }
};

}  // namespace sv
