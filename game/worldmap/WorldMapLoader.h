#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/ioc/Injectable.h"
#include "platform/tasks/Task.h"

namespace sv {

class CampaignProgressBar;

// The planet of the "WorldMap" scene, published to every context while its scene is loaded.
// Until the planet is built here, a lobby without one: spawning is over at once and leaves the
// bar as its template made it, and the planet does not turn.
class WorldMapLoader : public Behaviour, public Injectable {
public:
    // Builds the planet of the level to load and fills the bar; after a won level it plays
    // the next area's unlock animation.
    virtual Task<> Spawn(CampaignProgressBar& /*progressBar*/) { return Task<>(); }
    // One drag step turns the planet by hand.
    virtual void ManualRotate(float /*deltaX*/, float /*deltaY*/) {}
    virtual void ManualRotationEnded() {}
};

}  // namespace sv
