#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/worldmap/generator/JitterCurve.h"
#include "game/worldmap/geometry/DebugItemType.h"
#include "game/worldmap/geometry/IDebugDraw.h"
#include "platform/collections/InsertionOrderedMap.h"
#include "platform/engine/math/Math.h"
#include "platform/store/EnumTable.h"

namespace sv {

class IRandom;

// Vertex layout of the finished planet mesh.
SV_ENUM(WorldMapVertexLayout, std::int32_t, Smooth = 0, Flat = 1, SharpEdges = 2)

// Lengths are fractions of the planet radius (vertices start on the unit sphere); angles are in
// degrees.
struct ExtrudeSettings {
    bool Enabled = false;
    // Skirt depth: a skirt bottom vertex is its border vertex scaled by 1 - ExtrudeBy.
    float ExtrudeBy = 0.1f;

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("ExtrudeBy", ExtrudeBy);
    }
};

// One octave of the land noise.
struct PerlinFrequency {
    float Frequency = 0.0f;
    float Amplitude = 0.0f;

    template <class V>
    void Visit(V& v) {
        v("Frequency", Frequency);
        v("Amplitude", Amplitude);
    }
};

struct CutoutSettings {
    // When false every vertex is land.
    bool Enabled = true;
    // Added to the summed octaves: raises or lowers the sea level.
    float PerlinOffset = 0.0f;
    std::vector<PerlinFrequency> PerlinFrequencies;

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("PerlinOffset", PerlinOffset);
        v("PerlinFrequencies", PerlinFrequencies);
    }
};

struct RoundingSettings {
    bool Enabled = true;
    // A coastline turn smaller than this is left alone.
    float AngleSmoothingThreshold = 15.0f;
    // 1 cuts from far end to far end, 0 keeps the corner.
    float AngleSmoothingAmount = 1.0f;

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("AngleSmoothingThreshold", AngleSmoothingThreshold);
        v("AngleSmoothingAmount", AngleSmoothingAmount);
    }
};

// An author-placed area: its colour index in the planet file and its centre.
struct CustomArea {
    std::int32_t Color = 0;
    Vector3 AreaCenter;

    template <class V>
    void Visit(V& v) {
        v("Color", Color);
        v("AreaCenter", AreaCenter);
    }
};

struct AreaSplittingSettings {
    SV_NESTED_ENUM(DistanceCalculationMode, std::int32_t, Absolute = 0, VertexManhattan = 1)

    bool Enabled = true;
    std::int32_t numberOfRandomAreas = 10;
    float MinimumDistanceBetweenCenters = 0.5f;
    std::int32_t MaxIterations = 1000;
    // Renumber the areas coast first.
    bool SortAreas = false;
    DistanceCalculationMode DistanceMode = DistanceCalculationMode::Absolute;
    bool UseCustomAreas = false;
    // List position = area number.
    std::vector<CustomArea> CustomAreas;

    // The custom list's length with custom areas, else numberOfRandomAreas.
    std::int32_t NumberOfAreas() const;
    // Always sets numberOfRandomAreas.
    void SetNumberOfAreas(std::int32_t value) { numberOfRandomAreas = value; }
    // Puts every custom centre on the unit sphere; colours and order stay.
    void NormalizeAreaCenters();

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("numberOfRandomAreas", numberOfRandomAreas);
        v("MinimumDistanceBetweenCenters", MinimumDistanceBetweenCenters);
        v("MaxIterations", MaxIterations);
        v("SortAreas", SortAreas);
        v("DistanceMode", DistanceMode);
        v("UseCustomAreas", UseCustomAreas);
        v("CustomAreas", CustomAreas);
    }
};

struct JitterLimits {
    float Negative = 0.1f;
    float Positive = 0.1f;

    template <class V>
    void Visit(V& v) {
        v("Negative", Negative);
        v("Positive", Positive);
    }
};

struct JitterSettings {
    bool Enabled = true;
    bool UsePerlinJitter = true;
    // Half-width of the uniform random change of a vertex's scale factor.
    float RandomJitterAmount = 0.01f;
    // Maps a land-noise value to a change of the scale factor; no built-in default.
    JitterCurve PerlinJitterCurve;
    JitterLimits MaxJitter;

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("UsePerlinJitter", UsePerlinJitter);
        v("RandomJitterAmount", RandomJitterAmount);
        v("PerlinJitterCurve", PerlinJitterCurve);
        v("MaxJitter", MaxJitter);
    }
};

struct FlagSettings {
    bool Enabled = true;
    std::int32_t numberOfRandomFlags = 4;
    bool UseCustomFlags = false;
    // Area index to surface-face indices of its flags.
    InsertionOrderedMap<std::uint16_t, std::vector<std::uint16_t>> CustomFlags;

    // The number of areas with custom flags when those are used, else numberOfRandomFlags.
    std::int32_t FlagsPerArea() const;
    // Always sets numberOfRandomFlags.
    void SetFlagsPerArea(std::int32_t value) { numberOfRandomFlags = value; }

    template <class V>
    void Visit(V& v) {
        v("Enabled", Enabled);
        v("numberOfRandomFlags", numberOfRandomFlags);
        v("UseCustomFlags", UseCustomFlags);
        v("CustomFlags", CustomFlags);
    }
};

// Everything the planet generator steps read.
class SphericalWorldMapConfig {
public:
    DebugItemType DrawDebug = DebugItemType::None;
    // Colour index of the index-keyed markers drawn; negative draws all.
    std::int32_t DebugDrawIndex = -1;
    // Seed of the land noise and of all random draws.
    float NoiseSeed = 0.0f;
    WorldMapVertexLayout ShadingMode = WorldMapVertexLayout::Flat;
    ExtrudeSettings Extrude;
    CutoutSettings Cutout;
    RoundingSettings Rounding;
    AreaSplittingSettings AreaSplitting;
    JitterSettings Jitter;
    FlagSettings Flags;

    // NoiseSeed x 1000 truncated toward zero; a product outside the 32-bit range (or NaN) gives
    // the most negative value, as the editor did.
    std::int32_t NoiseSeedInt() const;
    // A whole-numbered seed in [0, 1000000) from `random`, which is not re-seeded first.
    void RandomSeed(IRandom& random);

    // The selected object's overlay: the custom area centres and the generator's markers.
    void DrawGizmosSelected(IDebugDraw& draw, const Vector3& position, const Vector3& scale) const;

    // The planet's settings file (JSON); keys missing from it keep their defaults. Malformed
    // text or values fail with a StoreError naming the file and the field.
    static SphericalWorldMapConfig Load(const std::string& path);
    void Save(const std::string& path) const;

    template <class V>
    void Visit(V& v) {
        v("DrawDebug", DrawDebug);
        v("DebugDrawIndex", DebugDrawIndex);
        v("NoiseSeed", NoiseSeed);
        v("ShadingMode", ShadingMode);
        v("Extrude", Extrude);
        v("Cutout", Cutout);
        v("Rounding", Rounding);
        v("AreaSplitting", AreaSplitting);
        v("Jitter", Jitter);
        v("Flags", Flags);
    }
};

}  // namespace sv
