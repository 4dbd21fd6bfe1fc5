#pragma once

#include <memory>

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/GameplaySignals.h"
#include "game/data/signals/ModelSignals.h"
#include "game/data/vo/AirportHqBuildingVo.h"
#include "game/data/vo/NukeBuildingVo.h"

namespace sv {

// The silo and the airport get their first level for free on early levels: every way of
// granting it ends in the same steps, which run the level-updated chain for the building
// nested inside whatever dispatched the grant.
class StrikeBuildingGrants {
public:
    // The silo is ready this long after its grant.
    static constexpr float kGrantedNukeReadyIn = 0.1f;

    StrikeBuildingGrants(ModelSignals& modelSignals, GameplaySignals& gameplaySignals)
        : modelSignals_(modelSignals), gameplaySignals_(gameplaySignals) {}

    // The first building of the type, when it is of the kind.
    static std::shared_ptr<NukeBuildingVo> FirstSilo(const IRuntimeHqModel& hqModel);
    static std::shared_ptr<AirportHqBuildingVo> FirstAirport(const IRuntimeHqModel& hqModel);
    // Level 0 of the first building of the type; a missing one counts as not built.
    static bool IsFirstOfTypeUnbuilt(const IRuntimeHqModel& hqModel, BuildingType type);
    static bool IsVisibleAndUnlocked(const HqBuildingVo& building);
    // The economy event of one plane received.
    static void ReportPlaneReceived();

    void GrantSilo(const std::shared_ptr<NukeBuildingVo>& silo);
    // The plane comes as a wreck repaired on the airport's next tick, one bomb short, so the
    // repair fills the load; `plane` reports the received plane in between.
    void GrantAirport(const std::shared_ptr<AirportHqBuildingVo>& airport, bool reportPlane);

private:
    void RaiseToFirstLevel(const std::shared_ptr<HqBuildingVo>& building);

    ModelSignals& modelSignals_;
    GameplaySignals& gameplaySignals_;
};

}  // namespace sv
