#pragma once

#include "platform/engine/Behaviour.h"

namespace sv {

// A headquarters tent or hangar that produces units.
class SpawnerHqBuildingMono : public Behaviour {
public:
    ~SpawnerHqBuildingMono() override;
};

}  // namespace sv
