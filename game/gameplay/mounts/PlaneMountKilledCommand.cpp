/*
 * Reacts only to a plane, and only when an airport exists; without one even the camera stays as it
 * is.
 */
#include "game/gameplay/mounts/PlaneMountKilledCommand.h"

#include "game/data/screens/GameScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/gameplay/buildings/StrikeBuildingGrants.h"
#include "game/gameplay/mounts/PlaneSortie.h"

namespace sv {

void PlaneMountKilledCommand::Execute() {
    const BaseMount* mount = baseMount.get().get();
    if (mount == nullptr || mount->mountType != MountType::PLANE) {
        return;
    }
    const auto airport = StrikeBuildingGrants::FirstAirport(*runtimeHqModel);
    if (!airport) {
        return;
    }
    cameraSignals->SwitchToPlayerCamera.Dispatch();
    // End changes the airport's data, so it has to come before the update dispatched below for
    // listeners to see the result.
    PlaneSortie::End(*airport, *iapModel, *modelSignals);
    ScreenSignalsExt::Clear(*screenSignals, GameScreens::PlaneBomb);
    modelSignals->OnHqBuildingUpdated.Dispatch(airport);
}

}  // namespace sv
