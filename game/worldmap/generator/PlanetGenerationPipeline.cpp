#include "game/worldmap/generator/PlanetGenerationPipeline.h"

#include "game/worldmap/generator/PlanetFileCheck.h"
#include "game/worldmap/generator/SurfaceFinishing.h"
#include "platform/store/IRandom.h"

namespace sv {

PlanetGenerationPipeline::PlanetGenerationPipeline(SphericalWorldMapConfig& config, IRandom& random,
                                                   int iterations)
    : config_(config), random_(random), generator_(sphere_, config, random) {
    sphere_.iterations = iterations;
}

std::vector<PlanetGenerationPipeline::Step> PlanetGenerationPipeline::Steps() {
    // Rounding reads the split's protected vertices and the skirt takes the faces present as
    // the surface, so both follow the split in this order; relief only moves vertices
    // radially and goes between them.
    return {
        {"GenerateData",
         [this] {
             // A planet depends on its settings alone: with custom areas nothing else seeds
             // the stream the relief draws from.
             random_.InitState(config_.NoiseSeedInt());
             sphere_.GenerateData();
         }},
        {"CutoutAndSplitAreas", [this] { generator_.CutoutAndSplitAreas(); }},
        {"RoundCorners", [this] { generator_.RoundCorners(); }},
        {"Jitter", [this] { SurfaceFinishing::Jitter(generator_, random_); }},
        {"ExtrudeEdges", [this] { SurfaceFinishing::ExtrudeEdges(sphere_, config_); }},
    };
}

void PlanetGenerationPipeline::Generate() {
    for (const Step& step : Steps()) {
        step.run();
    }
}

SerializedWorldMap PlanetGenerationPipeline::PlanetFile() const {
    SerializedWorldMap record =
        SerializedWorldMap::FromSphere(sphere_, config_.AreaSplitting.CustomAreas);
    PlanetFileCheck::Check(sphere_, record);
    return record;
}

void PlanetGenerationPipeline::Save(const std::string& path) const {
    SerializedWorldMap::WriteFile(path, PlanetFile());
}

void PlanetGenerationPipeline::FinishForDisplay() {
    SurfaceFinishing::DuplicateVerticesForShading(sphere_, config_);
}

}  // namespace sv
