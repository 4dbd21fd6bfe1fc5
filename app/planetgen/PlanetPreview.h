#pragma once

#include <string>

#include "game/worldmap/generator/SphericalWorldMapConfig.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"

namespace sv {

// Pictures of a generated planet for the author: an SVG of the side facing the viewer, with the
// generator's markers of the settings' DrawDebug kinds on top, or an OBJ of the area meshes.
class PlanetPreview {
public:
    // Chooses the format by the file's extension (".svg" or ".obj"). Throws
    // std::runtime_error for another extension or a file that cannot be written.
    static void Write(const MultimeshIcoSphere& sphere, const SphericalWorldMapConfig& config,
                      const std::string& path);

private:
    static void WriteSvg(const MultimeshIcoSphere& sphere, const SphericalWorldMapConfig& config,
                         const std::string& path);
    static void WriteObj(const MultimeshIcoSphere& sphere, const std::string& path);
};

}  // namespace sv
