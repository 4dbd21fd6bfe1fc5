#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/signals/MountSignals.h"
#include "game/entities/mounts/BaseMount.h"
#include "game/gameplay/tutorials/TutorialStepCommand.h"

namespace sv {

class BaseMount;

// The player owns a plane on an early level: point at the parked plane until he mounts. Shown
// once in the whole game; an airport not yet built has no plane to show.
class UseAirportBuildingTutorialCommand : public TutorialStepCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<MountSignals> mountSignals{this};

    static constexpr const char* kMessage = "USE PLANE";

protected:
    bool Begin() override;
    Routine Steps() override;
    void OnRemove() override;
    std::optional<TutorialType> QueueKey() const override { return TutorialType::USE_AIRPORT; }

private:
    Ref<Transform> ParkedPlane() const;
    // Any mount counts: the player has learnt to get on.
    void OnMountAttached(const Ref<BaseMount>&) { hasEnteredPlane_ = true; }

    Ref<Transform> plane_;
    bool hasEnteredPlane_ = false;
};

}  // namespace sv
