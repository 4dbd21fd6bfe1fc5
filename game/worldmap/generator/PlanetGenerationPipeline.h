#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/worldmap/SerializedWorldMap.h"
#include "game/worldmap/generator/SphericalWorldMapConfig.h"
#include "game/worldmap/generator/SphericalWorldMapGenerator.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

class IRandom;

// A full planet generation in the order the steps' data require: the icosphere, the land and
// its areas, the rounded coast, the relief, the skirt. The random stream is seeded from the
// settings first, so the same settings always give the same planet. The planet file is taken from
// that shared-vertex form; flat duplication, when the settings ask for it, only reshapes the
// preview afterwards.
class PlanetGenerationPipeline {
public:
    struct Step {
        std::string name;
        std::function<void()> run;
    };

    PlanetGenerationPipeline(SphericalWorldMapConfig& config, IRandom& random, int iterations);

    // The generation steps, to be run in order (the tool times each one).
    std::vector<Step> Steps();
    void Generate();

    // The planet file's record after the pre-save checks. Throws PlanetFileError for a planet
    // the format cannot hold and PlanetRefusedError for one the game could not use.
    SerializedWorldMap PlanetFile() const;
    void Save(const std::string& path) const;

    // The preview layout (DuplicateVerticesForShading); run after the file is taken.
    void FinishForDisplay();

    MultimeshIcoSphere& Sphere() { return sphere_; }
    const MultimeshIcoSphere& Sphere() const { return sphere_; }
    SphericalWorldMapGenerator& Generator() { return generator_; }

private:
    SphericalWorldMapConfig& config_;
    IRandom& random_;
    MultimeshIcoSphere sphere_;
    SphericalWorldMapGenerator generator_;
};

}  // namespace sv
