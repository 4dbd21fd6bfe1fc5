/*
 * Chooses the surface faces of one area that carry flags and builds a preview for each.
 * GenerateFlags takes the faces stored in the settings for the area or draws distinct random ones,
 * then hands them to CreateFlags, which computes the positions. The areas come from the source
 * generator's icosphere, so they must be in place first.
 */
#include "game/worldmap/generator/SphericalWorldMapSingeAreaFlagGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/worldmap/generator/SphericalWorldMapGenerator.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"
#include "platform/store/IRandom.h"

namespace sv {
namespace {

// The reference points into the submesh, not into the local list, so it is valid while the
// icosphere keeps that submesh.
const std::vector<Face>& SurfaceOf(SphericalWorldMapGenerator& source, std::uint16_t areaIndex) {
    const auto areas = source.SubMeshes();
    if (areaIndex >= areas.size()) {
        throw std::out_of_range("No area at position " + std::to_string(areaIndex) + " of " +
                                std::to_string(areas.size()));
    }
    return areas[areaIndex]->SurfaceFaces;
}

}  // namespace

SphericalWorldMapConfig& SphericalWorldMapSingeAreaFlagGenerator::Config() const {
    return Source.Config;
}

MultimeshIcoSphere& SphericalWorldMapSingeAreaFlagGenerator::Sphere() const {
    return Source.IcoSphere;
}

void SphericalWorldMapSingeAreaFlagGenerator::GenerateFlags() {
    FlagSettings& flags = Config().Flags;
    // A stored entry wins even when UseCustomFlags is off.
    if (const auto* custom = flags.CustomFlags.Find(AreaIndex)) {
        CreateFlags(*custom);
        return;
    }
    const auto wanted = static_cast<std::size_t>(std::max(0, flags.FlagsPerArea()));
    // Every surface face may carry a flag; asking for more than there are would draw forever.
    const std::size_t eligible = SurfaceOf(Source, AreaIndex).size();
    if (wanted > eligible) {
        throw std::invalid_argument("Area " + std::to_string(AreaIndex) + " has " +
                                    std::to_string(eligible) + " surface faces for " +
                                    std::to_string(wanted) + " flags");
    }
    // Wraps like the editor's 32-bit sum instead of overflowing near the top of the seed range.
    random_.InitState(
        static_cast<std::int32_t>(static_cast<std::uint32_t>(Config().NoiseSeedInt()) + AreaIndex));
    std::vector<std::uint16_t> picked;
    // Repeated faces are drawn again, and the check above ensures that enough distinct ones exist.
    // Adding AreaIndex gives areas different seeds: a NoiseSeed of 12.5 and area 3 give 12503.
    while (picked.size() < wanted) {
        const auto face =
            static_cast<std::uint16_t>(random_.Range(0, static_cast<std::int32_t>(eligible)));
        if (std::find(picked.begin(), picked.end(), face) == picked.end()) {
            picked.push_back(face);
        }
    }
    // Once stored, the next call finds this entry and repeats it without drawing.
    if (flags.UseCustomFlags) {
        flags.CustomFlags.Set(AreaIndex, picked);
    }
    CreateFlags(picked);
}

void SphericalWorldMapSingeAreaFlagGenerator::CreateFlags(
    const std::vector<std::uint16_t>& surfaceFaces) {
    const std::vector<Face>& surface = SurfaceOf(Source, AreaIndex);
    // Built aside and moved in at the end: a face index out of range makes at() throw, and the
    // previous previews then remain.
    std::vector<FlagPreview> flags;
    for (const std::uint16_t index : surfaceFaces) {
        const Face& face = surface.at(index);
        flags.push_back({index, WorldMapGenExtensions::Center(face, Source.Vertices()), true});
    }
    flags_ = std::move(flags);
}

void SphericalWorldMapSingeAreaFlagGenerator::SetActive(bool active) {
    for (FlagPreview& flag : flags_) {
        flag.active = active;
    }
}

}  // namespace sv
