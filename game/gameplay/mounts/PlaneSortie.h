#pragma once

#include "game/data/models/IIAPModel.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/AirportHqBuildingVo.h"

namespace sv {

// The end of a sortie at the airport, whether the plane came home or went down: without a
// free plane it must be repaired from the start, with one it is re-armed at once (the free
// plane itself is spent at the next take-off).
struct PlaneSortie {
    static void End(AirportHqBuildingVo& airport, IIAPModel& iap, ModelSignals& modelSignals);
};

}  // namespace sv
