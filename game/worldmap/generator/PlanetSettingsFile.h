#pragma once

#include <string>

#include "game/worldmap/generator/SphericalWorldMapConfig.h"

namespace sv {

// A shipped planet's settings file: the generator settings plus "iterations", the number of
// icosphere subdivisions the planet starts from.
struct PlanetSettingsFile {
    static constexpr int kDefaultIterations = 3;
    // Past this the split needs more vertices than 16-bit indices address.
    static constexpr int kMaxIterations = 6;

    SphericalWorldMapConfig config;
    int iterations = kDefaultIterations;

    // Throws the settings reader's error for a malformed file and std::runtime_error for
    // iterations out of range.
    static PlanetSettingsFile Load(const std::string& path);
};

}  // namespace sv
