/*
 * Groups listed units by ground position and draws one outline around the groups. A calculation
 * turns each unit into a point that carries its list index, runs DBSCAN on the points, stores the
 * clusters, then averages all positions and builds the hull. GetAllClusters uses the indices to
 * get from points back to units. The stored result stays until the next CalculateCluster; adding
 * or dropping units does not renew it.
 */
#include "game/entities/managers/UnitCluster.h"

#include <algorithm>

#include "game/data/ext/ClusterExt.h"
#include "game/data/ext/ConvexHull.h"
#include "game/entities/units/CombatUnit.h"
#include "platform/engine/Transform.h"
#include "platform/engine/effects/LineRenderer.h"
#include "platform/engine/effects/Shapes.h"
#include "platform/spatial/Dbscan.h"

namespace sv {

namespace {

constexpr float kTinyOffset = 0.00001f;

Vector3 MeanOnGround(const std::vector<VectorPointData>& cluster) {
    Vector3 sum;
    for (const VectorPointData& point : cluster) {
        sum += ClusterExt::ConvertToVector3(point);
    }
    // An empty cluster returns the bare sum, which avoids dividing by zero.
    return cluster.empty() ? sum : sum / static_cast<float>(cluster.size());
}

}  // namespace

void UnitCluster::AddUnits(const std::vector<BaseUnitMono*>& units) {
    for (BaseUnitMono* unit : units) {
        // The filter applies only here; AddUnit takes its unit unchecked. Neither looks for
        // duplicates, so a unit added twice counts twice in clusters and centre.
        if (unit != nullptr && unit->unitVo() != nullptr && unit->unitVo()->shouldBeConsideredInCluster) {
            AddUnit(unit);
        }
    }
}

void UnitCluster::AddUnit(BaseUnitMono* unit) {
    _baseUnitMono.emplace_back(unit);
}

void UnitCluster::ClearAllDeadAndNullUnits() {
    std::erase_if(_baseUnitMono, [](const Ref<BaseUnitMono>& unit) {
        // The reference is tested first because the other two tests go through it.
        return !unit || !unit->gameObject()->activeInHierarchy() || unit->isDead();
    });
}

void UnitCluster::GeneratePointData() {
    _cachedPoints.clear();
    _cachedPoints.reserve(_baseUnitMono.size());
    for (std::size_t i = 0; i < _baseUnitMono.size(); ++i) {
        // Expects live units, so gone ones must be dropped beforehand. The index stored with the
        // point is the only link from a cluster back to its unit.
        _cachedPoints.push_back(ClusterExt::ConvertToPoint(_baseUnitMono[i]->transform()->position(),
                                                           static_cast<std::int32_t>(i)));
    }
}

void UnitCluster::HidePolygon() {
    if (polygonShape) {
        polygonShape->gameObject()->SetActive(false);
    }
}

void UnitCluster::CalculateCluster() {
    // Without a polygon nothing is clustered either. The reset leaves no result at all, which
    // differs from an empty set, where units were examined but formed no cluster.
    if (_baseUnitMono.empty() || !polygonShape) {
        _clusterSet.reset();
        _cachedPoints.clear();
        HidePolygon();
        return;
    }
    polygonShape->gameObject()->SetActive(true);
    GeneratePointData();

    std::vector<Vector2> points;
    points.reserve(_cachedPoints.size());
    for (const VectorPointData& point : _cachedPoints) {
        points.push_back(point.point);
    }
    // The members found are indices into `points`, which has the same order as _cachedPoints, so
    // they can be used on either.
    const Dbscan::Result found = Dbscan::Run(points, epsilon, minPointPerCluster);
    ClusterSet clusters;
    clusters.reserve(found.clusters.size());
    for (const std::vector<std::int32_t>& members : found.clusters) {
        auto& cluster = clusters.emplace_back();
        cluster.reserve(members.size());
        for (const std::int32_t index : members) {
            cluster.push_back(_cachedPoints[static_cast<std::size_t>(index)]);
        }
    }
    _clusterSet = std::move(clusters);

    Vector3 sum;
    for (const Ref<BaseUnitMono>& unit : _baseUnitMono) {
        sum += unit->transform()->position();
    }
    // Units left out of every cluster still count here. The list cannot be empty at this point,
    // and the centre must be set before DrawOutline, which turns the arcs away from it.
    _clusterCenter = sum / static_cast<float>(_baseUnitMono.size());
    DrawOutline(*_clusterSet);
}

// Each cluster adds its centre and an arc around it: an almost closed ring when it is the only
// one, otherwise a half ring turned away from the centre of all enemies. The outline is the
// hull of those points.
void UnitCluster::DrawOutline(const ClusterSet& clusters) {
    std::vector<Vector3> outline;
    const bool single = clusters.size() == 1;
    // In steps of 10 degrees, -170 to 170 gives 35 points with a 20 degree gap at the back, and
    // -90 to 80 gives 18.
    const int firstAngle = single ? -170 : -90;
    const int lastAngle = single ? 170 : 80;
    for (const auto& cluster : clusters) {
        const Vector3 middle = MeanOnGround(cluster);
        // One point gives radius 2, two give 4, and ten would give 20 but are held at 4.
        const float radius = std::clamp(kRadiusPerPoint * static_cast<float>(cluster.size()), 0.0f,
                                        kMaxRingRadius);
        outline.push_back(middle);
        const Vector3 away = middle - _clusterCenter;
        Vector3 out = away.magnitude() <= kTinyOffset ? Vector3::zero() : away.normalized();
        // A lone cluster may lie right on the overall centre and have no outward direction; its
        // ring needs just some starting direction.
        if (single) {
            out = Vector3::forward();
        }
        for (int angle = firstAngle; angle <= lastAngle; angle += 10) {
            outline.push_back(middle + Quaternion::AngleAxis(static_cast<float>(angle), Vector3::up()) *
                                           out.normalized() * radius);
        }
    }
    const std::vector<Vector3> hull = ConvexHull::compute(outline, true);
    if (lineRenderer) {
        std::vector<Vector3> line;
        line.reserve(hull.size());
        for (const Vector3& point : hull) {
            // The line lies flat at a fixed height, while the polygon below takes x and z of the
            // same hull as its two coordinates.
            line.push_back({point.x, kOutlineHeight, point.z});
        }
        lineRenderer->SetPositions(std::move(line));
    }
    polygonShape->points.clear();
    for (const Vector3& point : hull) {
        polygonShape->points.emplace_back(point.x, point.z);
    }
}

std::optional<std::vector<UnitClusterVo>> UnitCluster::GetAllClusters() {
    if (!_clusterSet) {
        CalculateCluster();
    }
    // Still empty after calculating means there were no units or no polygon.
    if (!_clusterSet) {
        return std::nullopt;
    }
    std::vector<UnitClusterVo> result;
    result.reserve(_clusterSet->size());
    for (std::size_t i = 0; i < _clusterSet->size(); ++i) {
        const auto& cluster = (*_clusterSet)[i];
        UnitClusterVo vo;
        // The id is the cluster's place in this result, so the same group may get another one
        // after the next calculation.
        vo.clusterId = static_cast<std::int32_t>(i);
        // Uses the points stored at the calculation, not where the units stand now.
        vo.clusterCenter = MeanOnGround(cluster);
        // Created even if no combat unit follows, so the list may be empty but is not null.
        vo.soliders = std::make_shared<std::vector<ClusterSoldier>>();
        for (const VectorPointData& point : cluster) {
            const auto at = static_cast<std::size_t>(point.index);
            // Units dropped since the calculation are not listed; other kinds count toward the
            // centre but are not fought as soldiers.
            auto* combat = at < _baseUnitMono.size() ? dynamic_cast<CombatUnit*>(_baseUnitMono[at].get())
                                                     : nullptr;
            if (combat != nullptr) {
                vo.soliders->push_back({Ref<Behaviour>(combat), combat->unitVo()});
            }
        }
        result.push_back(std::move(vo));
    }
    return result;
}

}  // namespace sv
