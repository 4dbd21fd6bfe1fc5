#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/math/Math.h"

namespace sv {

class IRandom;
class MultimeshIcoSphere;
class SphericalWorldMapConfig;
class SphericalWorldMapGenerator;

// The author's flag preview for one area: picks surface faces for the area's flags and keeps
// one preview marker per flag, standing on the centre of its face.
class SphericalWorldMapSingeAreaFlagGenerator {
public:
    struct FlagPreview {
        std::uint16_t surfaceFace = 0;
        Vector3 position;
        bool active = true;
    };

    SphericalWorldMapSingeAreaFlagGenerator(SphericalWorldMapGenerator& source, IRandom& random,
                                            std::uint16_t areaIndex)
        : Source(source), AreaIndex(areaIndex), random_(random) {}

    SphericalWorldMapGenerator& Source;
    // List position of the area among the submeshes in ascending Index.
    std::uint16_t AreaIndex = 0;

    // The source's settings and icosphere.
    SphericalWorldMapConfig& Config() const;
    MultimeshIcoSphere& Sphere() const;

    // The area's stored custom flags, or FlagsPerArea distinct faces drawn with the seed
    // NoiseSeedInt + AreaIndex (stored as custom flags when those are used). Throws
    // std::invalid_argument when the area has fewer surface faces than flags asked for, and
    // std::out_of_range for an area position past the last area.
    void GenerateFlags();
    // Replaces the preview by one marker per given surface face. Throws std::out_of_range for
    // a face index past the area's surface.
    void CreateFlags(const std::vector<std::uint16_t>& surfaceFaces);
    void ShowFlags() { SetActive(true); }
    void HideFlags() { SetActive(false); }
    void DeleteFlags() { flags_.clear(); }

    const std::vector<FlagPreview>& Flags() const { return flags_; }

private:
    void SetActive(bool active);

    IRandom& random_;
    std::vector<FlagPreview> flags_;
};

}  // namespace sv
