#pragma once

#include "game/gameplay/analytics/BuildingProgressLog.h"

namespace sv {

// The airport handed its plane to the player: the airport's use, then one plane spent at
// "Plane".
class PlaneEnterLog : public BuildingProgressLog {
public:
    void Execute() override;
};

}  // namespace sv
