#pragma once

#include <string>

namespace sv {

class WorldMapLoader;

// What the lobby planet shows, one fact a line: the planet, each area's look, each flag's
// kind, face and scale, each line's kind and points, the rest rotation and the unlock key.
struct WorldMapDump {
    static std::string Describe(const WorldMapLoader& loader);
    // The loader of the loaded "WorldMap" scene; "no world map\n" without one.
    static std::string DescribeLoaded();
};

}  // namespace sv
