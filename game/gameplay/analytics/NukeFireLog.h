#pragma once

#include "game/gameplay/analytics/BuildingProgressLog.h"

namespace sv {

// A nuke was fired: the nuke building's use, then one nuke spent at "Nuke".
class NukeFireLog : public BuildingProgressLog {
public:
    void Execute() override;
};

}  // namespace sv
