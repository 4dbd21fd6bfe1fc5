/*
 * Turns a planet area and a seed into flag and line objects in the scene. The work falls into two
 * halves: a drawing, which is pure geometry and is kept in a map by its inputs, and the objects,
 * which are destroyed and created again on each call. Geometry stays in planet space, centred on
 * the origin, until the objects are made, when it goes through the world container's transform.
 * Paths between flags run backwards, from the later flag to the earlier, until the line is shaped.
 * Face indices double as positions in the area's list of surface faces, and several steps rely on
 * that.
 */
#include "game/ui/worldmap/FlagSpawner.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>

#include "game/ui/worldmap/FlagOrder.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

constexpr float kZeroLength = 0.00001f;

// The unit direction from `from` to `to`, the zero vector when they (nearly) meet.
Vector3 Direction(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    return length <= kZeroLength ? Vector3::zero() : d / length;
}

bool NearlyZero(float value) {
    return std::fabs(value) < 1e-6f;
}

}  // namespace

std::vector<FlagData> FlagSpawner::DrawFlags(const RuntimePlanetData& mapData,
                                             std::int32_t areaIdx, std::int32_t seed,
                                             std::int32_t numberOfFlags,
                                             std::int32_t currentFlag, float progress,
                                             bool drawLines) {
    // Checked before the reset, so a bad area index throws with the previous flags and lines still
    // standing.
    if (areaIdx < 0 || static_cast<std::size_t>(areaIdx) >= mapData.areas.size()) {
        throw std::out_of_range("The planet has no area " + std::to_string(areaIdx) + " (it has " +
                                std::to_string(mapData.areas.size()) + ")");
    }
    Reset();
    const RuntimePlanetAreaData& area = mapData.areas[static_cast<std::size_t>(areaIdx)];
    const DrawingKey key{Fingerprint(mapData), areaIdx, seed, numberOfFlags};
    auto found = drawings_.find(key);
    if (found == drawings_.end()) {
        // The drawing is worked out before anything is inserted, so if it throws, as for more
        // flags than FlagOrder accepts, no entry is kept under this key.
        found = drawings_.emplace(key, MakeDrawing(mapData, area, seed, numberOfFlags)).first;
    }
    const Drawing& drawing = found->second;
    if (drawLines) {
        for (std::size_t k = 0; k + 1 < drawing.ordered.size(); ++k) {
            // Segment k joins flags k and k + 1 of the visiting order. Its path is empty when the
            // surface does not connect them, and such a pair gets no line; ShapeLine needs at
            // least one point.
            const std::vector<Vector3>& path = drawing.segmentPaths[k];
            if (path.empty()) {
                continue;
            }
            const std::vector<Vector3> points =
                ShapeLine(path, drawing.ordered[k].middlePoint, drawing.ordered[k + 1].middlePoint);
            const SegmentLines segment =
                SplitSegment(points, static_cast<std::int32_t>(k), currentFlag, progress);
            if (!segment.complete.empty() && completeProgressLinePrefab) {
                InstantiateLine(*completeProgressLinePrefab, segment.complete);
            }
            if (!segment.incomplete.empty() && incompleteProgressLinePrefab) {
                InstantiateLine(*incompleteProgressLinePrefab, segment.incomplete);
            }
        }
    }
    return InstantiateFlags(drawing.ordered, mapData, currentFlag);
}

// Hashes whole 32-bit words instead of single bytes. Floats go in by their bit pattern, so the
// smallest change to a coordinate counts, and 0.0 and -0.0 differ. For the areas only two list
// sizes are mixed in, so a change that leaves the vertices and those sizes alone gives the same
// value.
std::uint64_t FlagSpawner::Fingerprint(const RuntimePlanetData& mapData) {
    // FNV-1a over the vertices and the areas' sizes.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint32_t word) {
        hash = (hash ^ word) * 1099511628211ull;
    };
    for (const Vector3& v : mapData.vertices) {
        for (const float c : {v.x, v.y, v.z}) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &c, sizeof bits);
            mix(bits);
        }
    }
    for (const RuntimePlanetAreaData& area : mapData.areas) {
        mix(static_cast<std::uint32_t>(area.surfaceFaces.size()));
        mix(static_cast<std::uint32_t>(area.allTriangles.size()));
    }
    return hash;
}

// Runs the geometry steps in order: place, snap to faces, measure all pairs, order, then pick the
// paths between consecutive flags. The random stream is local and seeded here, so earlier drawings
// have no effect on the result.
FlagSpawner::Drawing FlagSpawner::MakeDrawing(const RuntimePlanetData& mapData,
                                              const RuntimePlanetAreaData& area,
                                              std::int32_t seed,
                                              std::int32_t numberOfFlags) const {
    Pcg32Random random;
    random.InitState(seed);
    const std::vector<Vector3> positions = PositionFlags(mapData, area, numberOfFlags, random);
    const std::vector<FaceAndMetadata> faces = SnapToClosestFace(area, positions);
    // May be less than numberOfFlags, when the area has too few faces off the coast.
    const std::size_t n = faces.size();
    std::vector<std::map<std::size_t, std::vector<Vector3>>> paths(n);
    std::vector<std::vector<std::uint64_t>> costs(n, std::vector<std::uint64_t>(n, 0));
    for (std::size_t i = 0; i < n; ++i) {
        paths[i] = ConstructDistances(faces, area, i);
        for (std::size_t j = 0; j < n; ++j) {
            if (i == j) {
                continue;
            }
            const auto path = paths[i].find(j);
            // The cost is the number of points on the path, both ends included, so flags on
            // adjacent faces cost 2. Unjoined pairs get a cost large enough that the order uses
            // one only where it must.
            costs[i][j] = path == paths[i].end() ? FlagOrder::kUnreachable : path->second.size();
        }
    }
    std::vector<std::uint16_t> order;
    FlagOrder::FindShortestPath(costs, order);
    Drawing drawing;
    for (const std::uint16_t flag : order) {
        drawing.ordered.push_back(faces[flag]);
    }
    for (std::size_t k = 0; k + 1 < order.size(); ++k) {
        // Recorded under (from, to): the path from `to` back to `from`.
        const auto path = paths[order[k]].find(order[k + 1]);
        drawing.segmentPaths.push_back(path == paths[order[k]].end() ? std::vector<Vector3>{}
                                                                     : path->second);
    }
    return drawing;
}

// The first loop reaches the objects this spawner made even when no flagParent is set. The second
// also clears children of flagParent that came from elsewhere, counting down so that the remaining
// indices hold even if a child leaves the list at once.
void FlagSpawner::Reset() {
    for (const Ref<GameObject>& object : spawned_) {
        if (object) {
            Object::Destroy(object.get());
        }
    }
    spawned_.clear();
    lines_.clear();
    if (flagParent) {
        for (int i = flagParent->childCount() - 1; i >= 0; --i) {
            Object::Destroy(flagParent->GetChild(i)->gameObject());
        }
    }
}

std::vector<Vector3> FlagSpawner::PositionFlags(const RuntimePlanetData& mapData,
                                                const RuntimePlanetAreaData& area,
                                                std::int32_t numberOfFlags,
                                                IRandom& random) const {
    std::vector<Vector3> positions =
        GenerateRandomFlagPositionsOnArea(area, numberOfFlags, random);
    std::vector<Vector3> next;
    // Each pass reads `positions` and writes `next`, so all flags move from the same snapshot and
    // their numbering does not favour any of them. With zero iterations the flags stay at the
    // centres of the faces drawn.
    for (std::int32_t pass = 0; pass < impactIterations; ++pass) {
        next.clear();
        for (std::size_t flag = 0; flag < positions.size(); ++flag) {
            next.push_back(
                SingleFlagPositionBalancingIteration(area, mapData.vertices, positions, flag));
        }
        positions.swap(next);
    }
    return positions;
}

std::vector<Vector3> FlagSpawner::GenerateRandomFlagPositionsOnArea(
    const RuntimePlanetAreaData& area, std::int32_t numberOfFlags, IRandom& random) {
    std::vector<std::uint16_t> eligible;
    for (const FaceAndMetadata& face : area.surfaceFaces) {
        if (face.distanceToEdge != 0) {
            // Stores the face's index, which is used below as a position in surfaceFaces, so the
            // two must agree.
            eligible.push_back(face.index);
        }
    }
    std::vector<Vector3> positions;
    const std::size_t wanted = numberOfFlags < 0 ? 0 : static_cast<std::size_t>(numberOfFlags);
    // This test also guarantees that the drawing loop below can end: it needs `wanted` different
    // picks, and there must be that many to find.
    if (eligible.size() < wanted) {
        Debug::LogError("Area " + std::to_string(area.areaIdx) + " has " +
                        std::to_string(eligible.size()) + " faces off the coast for " +
                        std::to_string(wanted) + " flags: a flag on each");
        for (const std::uint16_t face : eligible) {
            positions.push_back(area.surfaceFaces[face].middlePoint);
        }
        return positions;
    }
    std::set<std::int32_t> chosen;
    while (positions.size() < wanted) {
        const std::int32_t pick = random.Range(0, static_cast<std::int32_t>(eligible.size()));
        // A repeated pick is dropped and drawn again. It still uses up a random number, so the
        // sequence of draws depends on the repeats as well.
        if (chosen.insert(pick).second) {
            positions.push_back(area.surfaceFaces[eligible[static_cast<std::size_t>(pick)]].middlePoint);
        }
    }
    return positions;
}

// Moves one flag by the sum of pushes away from the coast's vertices and from the other flags,
// then puts it back on the unit sphere. The inputs are left as they are; the caller collects the
// results.
Vector3 FlagSpawner::SingleFlagPositionBalancingIteration(
    const RuntimePlanetAreaData& area, const std::vector<Vector3>& vertexPositions,
    const std::vector<Vector3>& inputPositions, std::size_t flagIdx) const {
    const Vector3 p = inputPositions[flagIdx];
    const auto push = [&p](const Vector3& other, const AnimationCurve& curve, float multiplier) {
        const Vector3 towards = other - p;
        const float d = towards.magnitude();
        const Vector3 n = d <= kZeroLength ? Vector3::zero() : towards / d;
        // A positive curve value pushes away, a negative one would pull. With the default curve, 1
        // at distance 0 falling to 0 at distance 2, something 0.5 away gives 0.75 · 0.01 = 0.0075.
        // Flags at the same point have no direction between them and do not push each other.
        return -n * (curve.Evaluate(d) * multiplier);
    };
    Vector3 move;
    for (const std::uint16_t vertex : area.edgeVertices) {
        if (vertex < vertexPositions.size()) {
            move = move + push(vertexPositions[vertex], edgeImpactCurve, edgeImpactCurveMultiplier);
        }
    }
    for (std::size_t other = 0; other < inputPositions.size(); ++other) {
        if (other != flagIdx) {
            move = move + push(inputPositions[other], flagImpactCurve, flagImpactCurveMultiplier);
        }
    }
    // Caps the step of one pass, so many pushes adding up cannot throw a flag far across the
    // planet. A cap of 0 cancels the whole move.
    if (move.magnitude() > clampIterationMagnitude) {
        move = move.normalized() * clampIterationMagnitude;
    }
    return (p + move).normalized();
}

std::vector<FaceAndMetadata> FlagSpawner::SnapToClosestFace(const RuntimePlanetAreaData& area,
                                                            const std::vector<Vector3>& positions) {
    std::vector<FaceAndMetadata> faces;
    for (const Vector3& position : positions) {
        const FaceAndMetadata* best = nullptr;
        float bestDistance = 0.0f;
        for (const FaceAndMetadata& face : area.surfaceFaces) {
            // A position pushed over the coast still snaps to an inland face. Nothing stops two
            // positions from choosing the same face, and both are kept.
            if (face.distanceToEdge == 0) {
                continue;
            }
            const float distance = (face.middlePoint - position).sqrMagnitude();
            if (best == nullptr || distance < bestDistance) {
                best = &face;
                bestDistance = distance;
            }
        }
        if (best != nullptr) {
            faces.push_back(*best);
        }
    }
    return faces;
}

std::vector<std::int32_t> FlagSpawner::FloodFill(const std::vector<FaceAndMetadata>& faces,
                                                 std::uint16_t startIdx) {
    std::vector<std::int32_t> parents(faces.size(), -1);
    if (startIdx >= faces.size()) {
        return parents;
    }
    std::deque<std::uint16_t> queue{startIdx};
    parents[startIdx] = startIdx;
    while (!queue.empty()) {
        const std::uint16_t face = queue.front();
        queue.pop_front();
        for (const std::uint16_t neighbour : faces[face].neighbours) {
            // A parent of -1 doubles as the mark for not yet visited, so each face is queued once.
            // Since the queue is first in, first out, the first visit comes by a path with the
            // fewest faces.
            if (neighbour < parents.size() && parents[neighbour] < 0) {
                parents[neighbour] = face;
                queue.push_back(neighbour);
            }
        }
    }
    return parents;
}

std::map<std::size_t, std::vector<Vector3>> FlagSpawner::ConstructDistances(
    const std::vector<FaceAndMetadata>& flagFaces, const RuntimePlanetAreaData& area,
    std::size_t flagIdx) {
    const std::uint16_t target = flagFaces[flagIdx].index;
    const std::vector<std::int32_t> parents = FloodFill(area.surfaceFaces, target);
    std::map<std::size_t, std::vector<Vector3>> paths;
    // Follows the parents from flag j's face until the target is reached. If the target is face 4
    // and flag j stands on face 9, reached through 7, the path holds the centres of 9, 7 and 4.
    for (std::size_t j = 0; j < flagFaces.size(); ++j) {
        if (j == flagIdx || parents[flagFaces[j].index] < 0) {
            continue;
        }
        std::vector<Vector3> path{flagFaces[j].middlePoint};
        std::uint16_t at = flagFaces[j].index;
        // The body runs before the test, so two flags on one face still get a path: the start's
        // parent is itself, which gives the same point twice.
        do {
            at = static_cast<std::uint16_t>(parents[at]);
            path.push_back(area.surfaceFaces[at].middlePoint);
        } while (at != target);
        paths.emplace(j, std::move(path));
    }
    return paths;
}

std::vector<Vector3> FlagSpawner::IncreaseLineResolution(std::vector<Vector3> points,
                                                         std::int32_t minCount) {
    // One point has no midpoint to add and would never reach minCount, and an empty list has no
    // last point to copy.
    if (points.size() < 2) {
        return points;
    }
    std::vector<Vector3> finer;
    // A pass turns n points into 2n - 1, so 3 points grow to 5, 9 and then 17 for a minimum of 10.
    while (static_cast<std::int32_t>(points.size()) < minCount) {
        finer.clear();
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            finer.push_back(points[i]);
            finer.push_back((points[i] + points[i + 1]) * 0.5f);
        }
        finer.push_back(points.back());
        points.swap(finer);
    }
    return points;
}

std::vector<Vector3> FlagSpawner::ShapeLine(std::vector<Vector3> path, const Vector3& from,
                                            const Vector3& to) const {
    // The path runs from `to` (N) back to `from` (F).
    std::vector<Vector3> points;
    // Keeps every second point. A path of 5 keeps 0, 2 and 4; a path of 6 keeps 0, 2 and 4 and
    // needs its last point added below, or the line would stop short of `from`.
    for (std::size_t i = 0; i < path.size(); i += 2) {
        points.push_back(path[i]);
    }
    if (path.size() % 2 == 0) {
        points.push_back(path.back());
    }
    for (std::size_t m = 1; m + 1 < points.size(); ++m) {
        // Smooths in place, so points[m - 1] is already the averaged value. The two end points are
        // not touched.
        points[m] = (points[m - 1] + points[m] + points[m + 1]) / 3.0f;
    }
    points = IncreaseLineResolution(std::move(points), minLineSegmentCount);
    std::erase_if(points, [&](const Vector3& p) {
        return Vector3::Distance(p, from) < lineStartPadding ||
               Vector3::Distance(p, to) < lineStartPadding;
    });
    if (points.size() < 2) {
        // Flags this close keep a short straight line between their paddings.
        points = {to + Direction(to, from) * lineStartPadding,
                  from + Direction(from, to) * lineStartPadding};
    } else {
        // The outermost surviving points move to exactly the padding distance from their flags,
        // each in the direction of its neighbour on the line.
        points.front() = to + Direction(to, points[1]) * lineStartPadding;
        points.back() = from + Direction(from, points[points.size() - 2]) * lineStartPadding;
    }
    // Turns the line round to run from `from` to `to`, the direction in which SplitSegment
    // measures progress.
    std::reverse(points.begin(), points.end());
    return points;
}

FlagSpawner::SegmentLines FlagSpawner::SplitSegment(const std::vector<Vector3>& points,
                                                    std::int32_t segment,
                                                    std::int32_t currentFlag, float progress) {
    SegmentLines lines;
    if (segment < currentFlag) {
        lines.complete = points;
        return lines;
    }
    if (segment > currentFlag || NearlyZero(progress)) {
        lines.incomplete = points;
        return lines;
    }
    float total = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        total += Vector3::Distance(points[i], points[i + 1]);
    }
    const float reached = total * progress;
    float running = 0.0f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = Vector3::Distance(points[i], points[i + 1]);
        // For points at 0, 1 and 3 on a straight line and progress 0.5, `reached` is 1.5. The
        // second stretch contains it at fraction 0.25, giving 0, 1, 1.5 as complete and 1.5, 3 as
        // incomplete. Both halves share the split point, so no gap shows.
        if (running + length >= reached) {
            const float fraction =
                length > 0.0f ? std::clamp((reached - running) / length, 0.0f, 1.0f) : 0.0f;
            const Vector3 split = Vector3::LerpUnclamped(points[i], points[i + 1], fraction);
            lines.complete.assign(points.begin(), points.begin() + static_cast<long>(i) + 1);
            lines.complete.push_back(split);
            lines.incomplete.push_back(split);
            lines.incomplete.insert(lines.incomplete.end(),
                                    points.begin() + static_cast<long>(i) + 1, points.end());
            return lines;
        }
        running += length;
    }
    if (!points.empty()) {
        lines.complete = {points.front()};
    }
    lines.incomplete = points;
    return lines;
}

Vector3 FlagSpawner::ToWorld(const Vector3& planetPoint) const {
    return worldContainer ? worldContainer->TransformPoint(planetPoint) : planetPoint;
}

void FlagSpawner::InstantiateLine(const GameObject& prefab, const std::vector<Vector3>& points) {
    GameObject* line = Object::Instantiate(&prefab, flagParent.get());
    if (line == nullptr) {
        return;
    }
    // Recorded before the renderer is looked up, so Reset removes the object even when it has no
    // LineRenderer.
    spawned_.emplace_back(line);
    LineRenderer* renderer = line->GetComponentInChildren<LineRenderer>(true);
    if (renderer == nullptr) {
        return;
    }
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    for (const Vector3& point : points) {
        // Scaling from the planet's centre lifts the line off the surface, by 2% at the default
        // offset. It has to happen before the container's transform moves that centre.
        const Vector3 world = ToWorld(point * lineRendererSurfaceOffset);
        // A renderer that does not use world space reads its positions relative to its own
        // transform, so they are converted back.
        positions.push_back(renderer->useWorldSpace
                                ? world
                                : renderer->transform()->InverseTransformPoint(world));
    }
    renderer->SetPositions(std::move(positions));
    lines_.emplace_back(renderer);
}

// Creates the flags in visiting order. A flag whose prefab is unset or whose object cannot be
// created is left out, so a place in the result equals the place in the order only when none was
// skipped.
std::vector<FlagData> FlagSpawner::InstantiateFlags(const std::vector<FaceAndMetadata>& flagFaces,
                                                    const RuntimePlanetData& mapData,
                                                    std::int32_t currentFlag) {
    std::vector<FlagData> flags;
    const auto vertex = [&mapData](std::uint16_t index) {
        return index < mapData.vertices.size() ? mapData.vertices[index] : Vector3::zero();
    };
    const Quaternion planet = worldContainer ? worldContainer->rotation() : Quaternion::identity();
    for (std::size_t i = 0; i < flagFaces.size(); ++i) {
        const GameObject* prefab =
            static_cast<std::int32_t>(i) > currentFlag ? flagEnemy.get() : flagPlayer.get();
        if (prefab == nullptr) {
            continue;
        }
        const Face& face = flagFaces[i].face;
        const Vector3 x = vertex(face.X);
        const Vector3 y = vertex(face.Y);
        const Vector3 z = vertex(face.Z);
        const Vector3 normal = Vector3::Cross(y - x, z - x).normalized();
        // Stands the flag along the face's normal, looking along the edge from Y to X. The order
        // of the face's corners decides which way the normal points. Directions need only the
        // planet's rotation, while the position takes the full transform.
        const Quaternion rotation = Quaternion::LookRotation(planet * (x - y), planet * normal);
        GameObject* flag = Object::Instantiate(prefab, ToWorld(flagFaces[i].middlePoint),
                                               rotation, flagParent.get());
        if (flag == nullptr) {
            continue;
        }
        spawned_.emplace_back(flag);
        flags.push_back({Ref<GameObject>(flag), flagFaces[i]});
    }
    return flags;
}

}  // namespace sv
