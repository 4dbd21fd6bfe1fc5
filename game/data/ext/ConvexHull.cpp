#include "game/data/ext/ConvexHull.h"

#include <algorithm>

namespace sv {

namespace {

// The largest squared distance between two points that are taken as one.
constexpr float kSameSqrDistance = 1e-5f * 1e-5f;

bool SameOnGround(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz < kSameSqrDistance;
}

// Below zero when `q` lies to the right of the line from `p` through `e`.
float Turn(const Vector3& p, const Vector3& e, const Vector3& q) {
    return (e.x - p.x) * (q.z - p.z) - (e.z - p.z) * (q.x - p.x);
}

}  // namespace

std::vector<Vector3> ConvexHull::compute(const std::vector<Vector3>& points, bool loop) {
    std::vector<Vector3> hull;
    if (points.empty()) {
        return hull;
    }
    const auto start = std::min_element(
        points.begin(), points.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    Vector3 current = *start;
    // A hull has at most every point once; more steps would mean the wrap never closes.
    for (std::size_t step = 0; step <= points.size(); ++step) {
        hull.push_back(current);
        Vector3 candidate = points.front();
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (SameOnGround(candidate, current) || Turn(current, candidate, points[i]) < 0.0f) {
                candidate = points[i];
            }
        }
        current = candidate;
        if (SameOnGround(current, *start)) {
            break;
        }
    }
    if (loop) {
        hull.push_back(*start);
    }
    return hull;
}

}  // namespace sv
