#pragma once

#include <stdexcept>
#include <string>

#include "game/worldmap/SerializedWorldMap.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

// A generated planet the game could not use; the message says why.
class PlanetRefusedError : public std::runtime_error {
public:
    explicit PlanetRefusedError(const std::string& message) : std::runtime_error(message) {}
};

// What a planet must satisfy before it is saved: read back through the run-time conversion,
// every area has a coast, one connected surface, and exactly the surface the generator kept.
class PlanetFileCheck {
public:
    // Throws PlanetRefusedError naming the area and the fault.
    static void Check(const MultimeshIcoSphere& sphere, const SerializedWorldMap& record);
};

}  // namespace sv
