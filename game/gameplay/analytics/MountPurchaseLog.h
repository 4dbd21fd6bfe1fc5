#pragma once

#include "game/gameplay/analytics/BuildingProgressLog.h"

namespace sv {

// A mount was bought at the mount building.
class MountPurchaseLog : public BuildingProgressLog {
public:
    void Execute() override { LogBuildingUse(BuildingType::MOUNT_BUILDING); }
};

}  // namespace sv
