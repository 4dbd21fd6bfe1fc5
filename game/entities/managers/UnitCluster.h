#pragma once

#include <optional>
#include <vector>

#include "game/data/ext/VectorPointData.h"
#include "game/data/vo/UnitClusterVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class BaseUnitMono;
class LineRenderer;
class Polygon;

// The enemy units of a level grouped by where they stand: clusters of units that stand within
// `epsilon` of one another, at least `minPointPerCluster` strong, and one outline on the ground
// around all of them. Calculated on request only, never per frame.
class UnitCluster : public Behaviour {
public:
    using ClusterSet = std::vector<std::vector<VectorPointData>>;

    static constexpr float kMaxRingRadius = 4.0f;
    static constexpr float kRadiusPerPoint = 2.0f;
    static constexpr float kOutlineHeight = 0.1f;

    Ref<Polygon> polygonShape;
    Ref<LineRenderer> lineRenderer;
    int minPointPerCluster = 10;
    float epsilon = 0.1f;

    // The mean position of every listed unit at the last calculation.
    const Vector3& clusterCenter() const { return _clusterCenter; }
    const std::vector<Ref<BaseUnitMono>>& units() const { return _baseUnitMono; }
    const std::optional<ClusterSet>& clusterSet() const { return _clusterSet; }

    // Adds the units meant to be clustered, in order.
    void AddUnits(const std::vector<BaseUnitMono*>& units);
    void AddUnit(BaseUnitMono* unit);
    void ClearAll() { _baseUnitMono.clear(); }
    // Drops the units that are gone, inactive or dead.
    void ClearAllDeadAndNullUnits();
    void GeneratePointData();
    void CalculateCluster();
    // The last calculation's clusters with their combat units; none when there is nothing to
    // cluster.
    std::optional<std::vector<UnitClusterVo>> GetAllClusters();

private:
    void DrawOutline(const ClusterSet& clusters);
    void HidePolygon();

    std::vector<Ref<BaseUnitMono>> _baseUnitMono;
    std::vector<VectorPointData> _cachedPoints;
    std::optional<ClusterSet> _clusterSet;
    Vector3 _clusterCenter;
};

}  // namespace sv
