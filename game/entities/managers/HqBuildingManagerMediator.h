#pragma once

#include "game/entities/managers/BaseBuildingManagerMediator.h"
#include "game/entities/managers/HqBuildingManagerView.h"

namespace sv {

// Places, refreshes and removes the headquarters buildings as the headquarters model changes.
// A level-up is not heard here: the update that follows it refreshes the building.
class HqBuildingManagerMediator
    : public BaseBuildingManagerMediator<HqBuildingManagerView, HqBuildingVo, &ModelSignals::OnHqBuildingAdded,
                                         &ModelSignals::OnHqBuildingRemoved, &ModelSignals::OnHqBuildingsLoaded,
                                         &ModelSignals::OnHqBuildingUpdated> {};

}  // namespace sv
