/*
 * Turns an icosphere's vertices into labelled land areas and water, and regroups its faces to
 * match. CutoutAndSplitAreas drives the path: noise marks each vertex as land or water, one of two
 * centre methods rewrites the land labels in place, Subdivide splits the faces by label, and an
 * optional sort renumbers the areas before they are installed. Labels below 0 mean water. Both
 * random centre draws re-seed the random stream from the settings, so equal settings on equal
 * vertices repeat the same centres. RoundCorners uses the protected vertices stored by the last
 * Subdivide, so it belongs after the split.
 */
#include "game/worldmap/generator/SphericalWorldMapGenerator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "game/worldmap/generator/CoastlineRounding.h"
#include "game/worldmap/geometry/Perlin.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/engine/Debug.h"
#include "platform/store/IRandom.h"

namespace sv {
namespace {

constexpr const char* kOutOfIterations =
    "Ran out of iterations! Try different parameters for AreaSplitting.randomAreaCenters";

// Water and land neighbour counts of each area, from the adjacency pairs.
struct CoastCounts {
    int water = 0;
    int land = 0;
};

// Sort key of a coastality: NaN (an area with no pairs at all) orders below every number.
std::pair<int, float> CoastKey(float coastality) {
    // Comparing NaN directly is false both ways, which would break the strict ordering
    // std::stable_sort needs. As pairs, {1, infinity} > {1, 0.5} > {0, 0}, so an area without
    // pairs sorts last when the most coastal comes first.
    return std::isnan(coastality) ? std::pair{0, 0.0f} : std::pair{1, coastality};
}

}  // namespace

float SphericalWorldMapGenerator::NoiseValue(const Vector3& point) const {
    // The noise repeats every 256 units, so the seed's remainder gives the same field while
    // keeping the sum precise for large seeds.
    const float seed = std::fmod(Config.NoiseSeed, 256.0f);
    float value = 0.0f;
    for (const PerlinFrequency& octave : Config.Cutout.PerlinFrequencies) {
        const float f = octave.Frequency;
        // Adding 1 moves unit-sphere coordinates from [-1, 1] to [0, 2] before the frequency
        // scales them.
        value += Perlin::Noise((point.x + 1.0f) * f + seed, (point.y + 1.0f) * f + seed,
                               (point.z + 1.0f) * f + seed) *
                 octave.Amplitude;
    }
    // Without octaves the offset alone decides, so the whole planet is land when it is above 0 and
    // water otherwise.
    return value + Config.Cutout.PerlinOffset;
}

void SphericalWorldMapGenerator::CutoutAndSplitAreas() {
    const auto& vertices = IcoSphere.vertices;
    // Land starts as area 0, so with area splitting disabled all land stays one area.
    VertexLabels labels(vertices.size(), 0);
    if (Config.Cutout.Enabled) {
        for (std::size_t v = 0; v < vertices.size(); ++v)
            labels[v] = NoiseCheck(vertices[v]) ? 0 : kWater;
    }
    const auto& splitting = Config.AreaSplitting;
    if (splitting.Enabled) {
        if (splitting.DistanceMode ==
            AreaSplittingSettings::DistanceCalculationMode::VertexManhattan)
            CalculateAreaCentersManhattan(labels);
        else
            CalculateAreaCentersAbsolute(labels);
    }

    AreaSplit::Result split = Subdivide(labels);
    if (splitting.SortAreas) {
        auto [sorted, renumbering] = SortSubMeshes(split.areas, split.adjacencies);
        auto& custom = Config.AreaSplitting.CustomAreas;
        // Check every entry first so a failure moves nothing.
        for (const auto& [from, to] : renumbering) {
            // Both numbers index CustomAreas below, the old one for reading and the new one for
            // writing, so the larger must be in range. This holds with random areas too: sorting
            // needs the entries whichever way the centres were chosen.
            if (std::max(from, to) >= custom.size())
                throw std::out_of_range("CustomAreas has no entry for area " +
                                        std::to_string(std::max(from, to)));
        }
        // An entry can be both source and target, hence the copy. With 0 to 1 and 1 to 0, writing
        // in place would leave the old entry 0 in both positions.
        const std::vector<CustomArea> copy = custom;
        for (const auto& [from, to] : renumbering)
            custom[to] = copy[from];
        split.areas = std::move(sorted);
    }
    IcoSphere.SetSubMeshes(std::move(split.areas));
}

// Rejection sampling: candidates on the sphere are drawn until enough lie far enough from those
// accepted. The distance is the straight line through the sphere, so it is at most 2. Rejected
// candidates use up draws as well: with MaxIterations at 1000, the 1000 draws cover accepted and
// rejected ones together.
std::vector<Vector3> SphericalWorldMapGenerator::DrawRandomCenters() {
    const auto& splitting = Config.AreaSplitting;
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, splitting.NumberOfAreas()));
    random_.InitState(Config.NoiseSeedInt());
    std::vector<Vector3> centers;
    for (int draws = 0; centers.size() < wanted && draws < splitting.MaxIterations; ++draws) {
        const Vector3 candidate = random_.onUnitSphere().normalized();
        const bool tooClose = std::any_of(centers.begin(), centers.end(), [&](const Vector3& c) {
            return Vector3::Distance(candidate, c) < splitting.MinimumDistanceBetweenCenters;
        });
        if (!tooClose)
            centers.push_back(candidate);
    }
    if (centers.size() < wanted)
        throw std::runtime_error(kOutOfIterations);
    return centers;
}

// Gives each land vertex the area whose centre is nearest in a straight line. Water between the
// two does not matter, so an area can end up in separate pieces; ReportConnectivity logs that
// afterwards.
void SphericalWorldMapGenerator::CalculateAreaCentersAbsolute(VertexLabels& vertexAreas) {
    randomAreaCenters.clear();
    const auto& splitting = Config.AreaSplitting;
    std::vector<Vector3> centers;
    if (splitting.UseCustomAreas) {
        for (const CustomArea& area : splitting.CustomAreas)
            centers.push_back(Vector3::Normalize(area.AreaCenter));
    } else {
        centers = DrawRandomCenters();
        for (std::size_t k = 0; k < centers.size(); ++k)
            SwmDebug::Add(centers[k] * 1.05f, DebugItemType::AreaCenters,
                          static_cast<std::int32_t>(k), 0.2f);
    }
    // Custom centres are recorded here too, in normalised form. The Manhattan method leaves this
    // list empty when it uses custom areas.
    randomAreaCenters = centers;

    const auto& vertices = IcoSphere.vertices;
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        if (vertexAreas[v] < 0)
            continue;
        // With no centres at all this start value remains, and the land vertex becomes water.
        AreaLabel nearest = kWater;
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k < centers.size(); ++k) {
            const float d = (vertices[v] - centers[k]).sqrMagnitude();
            // The strict comparison lets the lowest area number win a tie. Squared distances order
            // the same way as distances, so no root is needed.
            if (d < best) {
                best = d;
                nearest = static_cast<AreaLabel>(k);
            }
        }
        vertexAreas[v] = nearest;
        if (nearest >= 0)
            SwmDebug::Add(vertices[v] * 1.01f, DebugItemType::AreaVertices, nearest, 0.1f);
    }
    ReportConnectivity(vertexAreas);
}

// Logs areas that have no vertices or fall into several pieces; the labels stay as they are. Each
// area is searched from its first vertex, and one vertex left over is enough to report it as
// split.
void SphericalWorldMapGenerator::ReportConnectivity(const VertexLabels& vertexAreas) const {
    const NeighbourMap neighbours = VertexNeighbourMap();
    // True until a search reaches the vertex, so after an area's search its vertices that are
    // still true form the disconnected rest.
    std::vector<bool> inMap(vertexAreas.size(), true);
    const int areaCount = Config.AreaSplitting.NumberOfAreas();
    int emptyAreas = 0;
    for (int i = 0; i < areaCount; ++i) {
        const auto first = std::find(vertexAreas.begin(), vertexAreas.end(), i);
        if (first == vertexAreas.end()) {
            ++emptyAreas;
            Debug::LogError(
                "Area has no vertices (center is in water most likely) - there will be less than " +
                std::to_string(areaCount) + " areas!");
            continue;
        }
        // Breadth-first over the area's own vertices; what is left was not reached.
        std::deque<std::uint16_t> queue{static_cast<std::uint16_t>(first - vertexAreas.begin())};
        std::vector<bool> queued(vertexAreas.size(), false);
        queued[queue.front()] = true;
        while (!queue.empty()) {
            const std::uint16_t v = queue.front();
            queue.pop_front();
            inMap[v] = false;
            for (const std::uint16_t n : neighbours[v]) {
                if (inMap[n] && !queued[n] && vertexAreas[n] == i) {
                    queued[n] = true;
                    queue.push_back(n);
                }
            }
        }
        for (std::size_t v = 0; v < vertexAreas.size(); ++v) {
            if (inMap[v] && vertexAreas[v] == i) {
                // The logged number leaves out the empty areas met so far: area 5 is reported as 3
                // when two lower areas have no vertices.
                Debug::LogError("Can't flood fill area " + std::to_string(i - emptyAreas) +
                                " - it's most likely split across water!");
                break;
            }
        }
    }
}

// Collects neighbours from the faces installed on the icosphere at the time of the call. An edge
// shared by two faces lists each end twice, so callers must cope with repeats, as the visited and
// queued flags in the searches do.
SphericalWorldMapGenerator::NeighbourMap SphericalWorldMapGenerator::VertexNeighbourMap() const {
    NeighbourMap neighbours(IcoSphere.vertices.size());
    for (const auto& submesh : SubMeshes()) {
        for (const Face& f : submesh->Faces) {
            // The checked access runs before the unchecked one, so a face index beyond the
            // vertices throws std::out_of_range.
            neighbours.at(f.X).insert(neighbours[f.X].end(), {f.Y, f.Z});
            neighbours.at(f.Y).insert(neighbours[f.Y].end(), {f.X, f.Z});
            neighbours.at(f.Z).insert(neighbours[f.Z].end(), {f.X, f.Y});
        }
    }
    return neighbours;
}

// The vertex-based counterpart of DrawRandomCenters: centres are existing land vertices, numbered
// from 0 in the order accepted. Draws that hit water count towards MaxIterations, so a planet with
// little land can run out, and one without land does whenever an area is wanted. Accepted
// positions are appended to randomAreaCenters, which the caller has to clear first.
SphericalWorldMapGenerator::Centers SphericalWorldMapGenerator::DrawRandomCenterVertices(
    const VertexLabels& vertexAreas) {
    const auto& splitting = Config.AreaSplitting;
    const auto& vertices = IcoSphere.vertices;
    const std::size_t wanted = static_cast<std::size_t>(std::max(0, splitting.NumberOfAreas()));
    random_.InitState(Config.NoiseSeedInt());
    Centers centers;
    for (int draws = 0; centers.size() < wanted && draws < splitting.MaxIterations; ++draws) {
        const auto v =
            static_cast<std::uint16_t>(random_.Range(0, static_cast<int>(vertices.size())));
        if (vertexAreas[v] < 0)
            continue;
        const bool rejected = std::any_of(centers.begin(), centers.end(), [&](const auto& c) {
            // The same-vertex test matters when the minimum distance is 0, because a distance of 0
            // is not below it and a vertex could be picked twice.
            return c.first == v || Vector3::Distance(vertices[v], vertices[c.first]) <
                                       splitting.MinimumDistanceBetweenCenters;
        });
        if (rejected)
            continue;
        centers.emplace_back(v, static_cast<AreaLabel>(centers.size()));
        randomAreaCenters.push_back(vertices[v]);
    }
    if (centers.size() < wanted)
        throw std::runtime_error(kOutOfIterations);
    return centers;
}

// Grows all areas together from their centres along face edges, so the number of steps decides
// rather than straight distance. Land that no centre can reach, such as a separate island, is
// handled by repeating the flood with a changed set of centres.
void SphericalWorldMapGenerator::CalculateAreaCentersManhattan(VertexLabels& vertexAreas) {
    const NeighbourMap neighbours = VertexNeighbourMap();
    // Counted before the first flood changes any label: this many visits mean all land was
    // reached.
    const auto expectedVisits = static_cast<std::size_t>(
        std::count_if(vertexAreas.begin(), vertexAreas.end(), [](AreaLabel a) { return a >= 0; }));
    randomAreaCenters.clear();
    const auto& splitting = Config.AreaSplitting;
    const auto& vertices = IcoSphere.vertices;

    Centers centers;
    if (splitting.UseCustomAreas) {
        for (std::size_t k = 0; k < splitting.CustomAreas.size(); ++k) {
            // The centre as stored, not normalised; the lowest vertex wins ties.
            const Vector3& target = splitting.CustomAreas[k].AreaCenter;
            std::size_t nearest = 0;
            float best = std::numeric_limits<float>::infinity();
            for (std::size_t v = 0; v < vertices.size(); ++v) {
                const float d = (vertices[v] - target).sqrMagnitude();
                if (d < best) {
                    best = d;
                    nearest = v;
                }
            }
            centers.emplace_back(static_cast<std::uint16_t>(nearest), static_cast<AreaLabel>(k));
        }
    } else {
        centers = DrawRandomCenterVertices(vertexAreas);
    }

    // Limits the floods to one more than the number of areas, for example 11 for 10 areas. If land
    // is still unreached after the last one, it keeps the label it has.
    const int maxRuns = splitting.NumberOfAreas() + 1;
    for (int run = 1;; ++run) {
        const std::vector<std::uint16_t> visited = TryFlood(centers, neighbours, vertexAreas);
        if (visited.size() >= expectedVisits || run >= maxRuns)
            break;
        // An unreached land vertex becomes a centre with the label it has; the oldest centre
        // goes, and its area is regrown from the others.
        std::vector<bool> reached(vertexAreas.size(), false);
        for (const std::uint16_t v : visited)
            reached[v] = true;
        // One unreached vertex is taken per run, the lowest index first, so the number of centres
        // stays the same. With centres (a, 0) and (b, 1) and an unreached vertex u labelled 0, the
        // next run starts from (b, 1) and (u, 0).
        for (std::size_t v = 0; v < vertexAreas.size(); ++v) {
            if (vertexAreas[v] >= 0 && !reached[v]) {
                centers.emplace_back(static_cast<std::uint16_t>(v), vertexAreas[v]);
                break;
            }
        }
        if (!centers.empty())
            centers.erase(centers.begin());
    }
}

// Breadth-first flood from all centres at once. The first-in, first-out queue grows the areas one
// step at a time, and a vertex equally far from two centres goes to the area whose front was
// queued earlier. Returns the vertices reached, each listed once, so the caller can compare the
// size with the land count.
std::vector<std::uint16_t> SphericalWorldMapGenerator::TryFlood(const Centers& centers,
                                                                const NeighbourMap& neighbours,
                                                                VertexLabels& vertexAreas) const {
    // The caller may flood several times; clearing here leaves the centre markers of the last run.
    SwmDebug::Clear(DebugItemType::AreaCenters);
    const auto& vertices = IcoSphere.vertices;
    std::vector<bool> isVisited(vertexAreas.size(), false);
    std::vector<std::uint16_t> visited;
    std::deque<std::pair<std::uint16_t, AreaLabel>> queue;
    for (const auto& [v, area] : centers) {
        queue.emplace_back(v, area);
        if (!isVisited[v]) {
            isVisited[v] = true;
            visited.push_back(v);
        }
        SwmDebug::Add(vertices[v], DebugItemType::AreaCenters, area, 0.2f);
    }
    while (!queue.empty()) {
        const auto [v, area] = queue.front();
        queue.pop_front();
        vertexAreas[v] = area;
        SwmDebug::Add(vertices[v] * 1.01f, DebugItemType::AreaVertices, area, 0.1f);
        for (const std::uint16_t n : neighbours[v]) {
            // Water stops the flood. Marking a vertex when it is queued, not when it is taken out,
            // keeps a second area from queueing it meanwhile.
            if (vertexAreas[n] < 0 || isVisited[n])
                continue;
            isVisited[n] = true;
            visited.push_back(n);
            queue.emplace_back(n, area);
        }
    }
    return visited;
}

// Ratio of water pairs to land pairs among those that start at the area: 1 water pair and 4 land
// pairs give 0.25. A higher value means more coastal.
float SphericalWorldMapGenerator::Coastality(AreaLabel area,
                                             const AdjacencySet& adjacencies) const {
    int water = 0;
    int land = 0;
    for (const auto& [a, b] : adjacencies) {
        if (a != area)
            continue;
        (b == kWater ? water : land) += 1;
    }
    // Spelled out rather than divided: x / 0 is +infinity for a lone vertex among water and
    // NaN for an area with no pairs.
    if (land == 0)
        return water > 0 ? std::numeric_limits<float>::infinity()
                         : std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(water) / static_cast<float>(land);
}

// Numbers the areas by a breadth-first walk that starts at the most coastal one, so neighbouring
// areas tend to get close numbers. If area 2 has the highest coastality and borders 0 (0.5) and 1
// (1.0), the new numbers are 2 to 0, 1 to 1 and 0 to 2.
std::pair<SubmeshMap, SphericalWorldMapGenerator::AreaRenumbering>
SphericalWorldMapGenerator::SortSubMeshes(const SubmeshMap& areas,
                                          const AdjacencySet& adjacencies) const {
    std::unordered_map<std::uint16_t, float> coast;
    for (const auto& [area, submesh] : areas)
        coast[area] = Coastality(static_cast<AreaLabel>(area), adjacencies);
    const auto moreCoastal = [&](std::uint16_t a, std::uint16_t b) {
        return CoastKey(coast[a]) > CoastKey(coast[b]);
    };

    // Starting order: most coastal first, then fewer faces, then the map's own order.
    std::vector<std::uint16_t> order;
    for (const auto& [area, submesh] : areas)
        order.push_back(area);
    std::stable_sort(order.begin(), order.end(), [&](std::uint16_t a, std::uint16_t b) {
        if (CoastKey(coast[a]) != CoastKey(coast[b]))
            return moreCoastal(a, b);
        return areas.Find(a)->get()->Faces.size() < areas.Find(b)->get()->Faces.size();
    });

    SubmeshMap result;
    AreaRenumbering renumbering;
    std::unordered_set<std::uint16_t> visited;
    std::uint16_t next = 0;
    // Areas not linked to an earlier start, such as those on another island, get their own walk,
    // again from the most coastal one left.
    for (const std::uint16_t start : order) {
        if (visited.contains(start))
            continue;
        visited.insert(start);
        std::deque<std::uint16_t> queue{start};
        while (!queue.empty()) {
            const std::uint16_t a = queue.front();
            queue.pop_front();
            const auto& submesh = *areas.Find(a);
            // The submesh object is shared with the input map, so its Index changes there as well.
            submesh->Index = next;
            renumbering.Set(a, next);
            result.Set(next, submesh);
            ++next;

            std::vector<std::uint16_t> neighbours;
            for (const auto& [from, to] : adjacencies) {
                if (from != static_cast<AreaLabel>(a) || to < 0)
                    continue;
                const auto n = static_cast<std::uint16_t>(to);
                // The label must also have a submesh, since the loop above dereferences the result
                // of Find unchecked.
                if (!visited.contains(n) && areas.Contains(n))
                    neighbours.push_back(n);
            }
            // Neighbours of equal coastality keep their order from the adjacency pairs; face
            // counts play no part here.
            std::stable_sort(neighbours.begin(), neighbours.end(), moreCoastal);
            for (const std::uint16_t n : neighbours) {
                visited.insert(n);
                queue.push_back(n);
            }
        }
    }
    return {std::move(result), std::move(renumbering)};
}

// Replaces the existing custom list, giving each copied area colour 1. From then on NumberOfAreas
// returns the length of this list instead of numberOfRandomAreas.
void SphericalWorldMapGenerator::CopyRandomAreaCentersToCustomCenters() {
    auto& splitting = Config.AreaSplitting;
    splitting.CustomAreas.clear();
    for (const Vector3& center : randomAreaCenters)
        splitting.CustomAreas.push_back({1, center});
    splitting.Enabled = true;
    splitting.UseCustomAreas = true;
}

AreaSplit::Result SphericalWorldMapGenerator::Subdivide(const VertexLabels& vertexToArea) {
    AreaSplit split(IcoSphere.vertices);
    AreaSplit::Result result = split.Subdivide(IcoSphere, vertexToArea);
    // Kept for RoundCorners, which runs as a separate step after the split object is gone.
    dontRoundVertices_ = split.DontRoundVertices();
    return result;
}

// Before any Subdivide the protected set is empty, so no vertex is held in place.
void SphericalWorldMapGenerator::RoundCorners() {
    CoastlineRounding(IcoSphere.vertices, Config.Rounding, dontRoundVertices_)
        .RoundCorners(IcoSphere);
}

}  // namespace sv
