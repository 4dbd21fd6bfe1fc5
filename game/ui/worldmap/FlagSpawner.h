#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "game/ui/worldmap/FlagData.h"
#include "game/worldmap/RuntimePlanetData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/store/IRandom.h"

namespace sv {

// Places the current area's flags on faces away from the coast, spreads them by a few passes
// of mutual repulsion, orders them along the surface and joins them with progress lines. A
// drawing is deterministic: its own random stream is seeded with the given seed, and the
// placement and order of one (planet, area, seed, count) are worked out once and kept.
class FlagSpawner : public Behaviour {
public:
    // The two halves of the line leaving the current flag, or one whole line.
    struct SegmentLines {
        std::vector<Vector3> complete;    // empty when none
        std::vector<Vector3> incomplete;  // empty when none
    };

    Ref<Transform> worldContainer;
    Ref<GameObject> flagEnemy;
    Ref<GameObject> flagPlayer;
    Ref<Transform> flagParent;
    Ref<GameObject> completeProgressLinePrefab;
    Ref<GameObject> incompleteProgressLinePrefab;
    float lineRendererSurfaceOffset = 1.02f;
    float lineStartPadding = 0.1f;
    std::int32_t minLineSegmentCount = 10;
    bool drawFlagSlide = false;
    std::int32_t impactIterations = 0;
    float clampIterationMagnitude = 0.0f;
    AnimationCurve edgeImpactCurve = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
    AnimationCurve flagImpactCurve = AnimationCurve::Linear(0.0f, 1.0f, 2.0f, 0.0f);
    float edgeImpactCurveMultiplier = 0.01f;
    float flagImpactCurveMultiplier = 0.01f;

    // Replaces the flags and lines under flagParent; gives the flags in visiting order. Flags
    // up to `currentFlag` in that order are the player's. Throws std::out_of_range for an area
    // the planet does not have.
    std::vector<FlagData> DrawFlags(const RuntimePlanetData& mapData, std::int32_t areaIdx,
                                    std::int32_t seed, std::int32_t numberOfFlags,
                                    std::int32_t currentFlag, float progress, bool drawLines);
    // Removes every flag and line.
    void Reset();
    // Forgets the kept drawings (a new planet was built).
    void ForgetDrawings() { drawings_.clear(); }

    // The lines of the last drawing, in creation order.
    const std::vector<Ref<LineRenderer>>& lines() const { return lines_; }

    // The steps of a drawing.
    std::vector<Vector3> PositionFlags(const RuntimePlanetData& mapData,
                                       const RuntimePlanetAreaData& area,
                                       std::int32_t numberOfFlags, IRandom& random) const;
    // The centres of faces drawn at random among those off the coast, in drawing order; when
    // the area has fewer such faces than flags, all of them.
    static std::vector<Vector3> GenerateRandomFlagPositionsOnArea(
        const RuntimePlanetAreaData& area, std::int32_t numberOfFlags, IRandom& random);
    Vector3 SingleFlagPositionBalancingIteration(const RuntimePlanetAreaData& area,
                                                 const std::vector<Vector3>& vertexPositions,
                                                 const std::vector<Vector3>& inputPositions,
                                                 std::size_t flagIdx) const;
    static std::vector<FaceAndMetadata> SnapToClosestFace(const RuntimePlanetAreaData& area,
                                                          const std::vector<Vector3>& positions);
    // Breadth-first over the surface from `startIdx`: per face position the face it was first
    // reached through (the start maps to itself), -1 where the search never came.
    static std::vector<std::int32_t> FloodFill(const std::vector<FaceAndMetadata>& faces,
                                               std::uint16_t startIdx);
    // Per other flag j, the surface path from flag j's face to flag `flagIdx`'s; nothing for
    // a flag the surface does not join to it.
    static std::map<std::size_t, std::vector<Vector3>> ConstructDistances(
        const std::vector<FaceAndMetadata>& flagFaces, const RuntimePlanetAreaData& area,
        std::size_t flagIdx);
    // Each point followed by the midpoint to the next until there are at least `minCount`.
    static std::vector<Vector3> IncreaseLineResolution(std::vector<Vector3> points,
                                                       std::int32_t minCount);
    // A surface path from N back to F as a drawn line from F to N: thinned, smoothed,
    // refined, kept off both flags by the padding.
    std::vector<Vector3> ShapeLine(std::vector<Vector3> path, const Vector3& from,
                                   const Vector3& to) const;
    // How segment k shows against the current flag and the level's progress.
    static SegmentLines SplitSegment(const std::vector<Vector3>& points, std::int32_t segment,
                                     std::int32_t currentFlag, float progress);

private:
    // What a drawing of one (planet, area, seed, count) works out once.
    struct Drawing {
        std::vector<FaceAndMetadata> ordered;
        // Per consecutive pair k, the path from flag k + 1 back to flag k; empty when the
        // surface does not join them.
        std::vector<std::vector<Vector3>> segmentPaths;
    };
    // The planet by its contents, so another planet at the same address is not mistaken for it.
    using DrawingKey = std::tuple<std::uint64_t, std::int32_t, std::int32_t, std::int32_t>;
    static std::uint64_t Fingerprint(const RuntimePlanetData& mapData);

    Drawing MakeDrawing(const RuntimePlanetData& mapData, const RuntimePlanetAreaData& area,
                        std::int32_t seed, std::int32_t numberOfFlags) const;
    void InstantiateLine(const GameObject& prefab, const std::vector<Vector3>& points);
    std::vector<FlagData> InstantiateFlags(const std::vector<FaceAndMetadata>& flagFaces,
                                           const RuntimePlanetData& mapData,
                                           std::int32_t currentFlag);
    Vector3 ToWorld(const Vector3& planetPoint) const;

    std::map<DrawingKey, Drawing> drawings_;
    std::vector<Ref<GameObject>> spawned_;
    std::vector<Ref<LineRenderer>> lines_;
};

}  // namespace sv
