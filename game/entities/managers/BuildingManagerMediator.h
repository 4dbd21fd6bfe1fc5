#pragma once

#include "game/entities/managers/BaseBuildingManagerMediator.h"
#include "game/entities/managers/BuildingManagerView.h"

namespace sv {

// Places, refreshes and removes the level's other buildings as the building model changes.
class BuildingManagerMediator
    : public BaseBuildingManagerMediator<BuildingManagerView, BuildingVo, &ModelSignals::OnBuildingAdded,
                                         &ModelSignals::OnBuildingRemoved, &ModelSignals::OnBuildingsLoaded,
                                         &ModelSignals::OnBuildingUpdated> {};

}  // namespace sv
