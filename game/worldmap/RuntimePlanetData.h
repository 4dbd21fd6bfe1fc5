#pragma once

#include <vector>

#include "game/worldmap/RuntimePlanetAreaData.h"
#include "platform/engine/math/Math.h"

namespace sv {

// A loaded planet as the lobby shows it: the shared vertex list and one entry per area, in
// area order (the order in which the player unlocks them).
struct RuntimePlanetData {
    std::vector<Vector3> vertices;
    std::vector<RuntimePlanetAreaData> areas;
};

}  // namespace sv
