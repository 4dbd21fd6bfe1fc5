#include "platform/engine/physics/ShapeTests.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/math/Mathf.h"

namespace sv {
namespace {

constexpr float kParallel = 1e-12f;
constexpr float kTiny = 1e-6f;

struct ClosestPair {
    float sqrDistance = std::numeric_limits<float>::max();
    Vector3 onFirst;
    Vector3 onSecond;
};

// Closest points of segments p1-q1 and p2-q2.
ClosestPair SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                           const Vector3& q2) {
    const Vector3 d1 = q1 - p1;
    const Vector3 d2 = q2 - p2;
    const Vector3 r = p1 - p2;
    const float a = d1.sqrMagnitude();
    const float e = d2.sqrMagnitude();
    const float f = Vector3::Dot(d2, r);
    float s = 0.0f;
    float t = 0.0f;
    if (a <= kParallel && e <= kParallel) {
        // both points
    } else if (a <= kParallel) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= kParallel) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            s = denom > kParallel ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    ClosestPair out;
    out.onFirst = p1 + d1 * s;
    out.onSecond = p2 + d2 * t;
    out.sqrDistance = (out.onFirst - out.onSecond).sqrMagnitude();
    return out;
}

Vector3 ClampToBox(const Vector3& local, const Vector3& h) {
    return {Mathf::Clamp(local.x, -h.x, h.x), Mathf::Clamp(local.y, -h.y, h.y),
            Mathf::Clamp(local.z, -h.z, h.z)};
}

bool InsideBox(const Vector3& local, const Vector3& h) {
    return std::fabs(local.x) <= h.x && std::fabs(local.y) <= h.y && std::fabs(local.z) <= h.z;
}

// Slab test of the ray o + d t, t in [0, tMax], against the box [-h, h]. `axis` and `sign`
// name the face the ray enters by; `axis` is -1 when the ray starts inside.
bool RayBoxLocal(const Vector3& o, const Vector3& d, const Vector3& h, float tMax, float& tEnter,
                 int& axis, float& sign) {
    float t0 = 0.0f;
    float t1 = tMax;
    axis = -1;
    sign = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < kParallel) {
            if (o[i] < -h[i] || o[i] > h[i]) {
                return false;
            }
            continue;
        }
        const float inv = 1.0f / d[i];
        float near = (-h[i] - o[i]) * inv;
        float far = (h[i] - o[i]) * inv;
        float faceSign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            faceSign = 1.0f;
        }
        if (near > t0) {
            t0 = near;
            axis = i;
            sign = faceSign;
        }
        t1 = Mathf::Min(t1, far);
        if (t0 > t1) {
            return false;
        }
    }
    tEnter = t0;
    return true;
}

// Calls `edge(from, to)` for the twelve edges of the box [-h, h].
template <class Edge>
void ForEachBoxEdge(const Vector3& h, Edge&& edge) {
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        for (int sj = -1; sj <= 1; sj += 2) {
            for (int sk = -1; sk <= 1; sk += 2) {
                Vector3 e0;
                e0[i] = -h[i];
                e0[j] = h[j] * static_cast<float>(sj);
                e0[k] = h[k] * static_cast<float>(sk);
                Vector3 e1 = e0;
                e1[i] = h[i];
                edge(e0, e1);
            }
        }
    }
}

// Whether two points lie outside the same single face of a box: each is clamped on exactly
// one axis, the same one, on the same side.
bool SameFaceRegion(const Vector3& p, const Vector3& cp, const Vector3& q, const Vector3& cq) {
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        const bool pOut = p[i] != cp[i];
        const bool qOut = q[i] != cq[i];
        if (pOut != qOut) {
            return false;
        }
        if (pOut) {
            if (axis >= 0 || (p[i] > 0.0f) != (q[i] > 0.0f)) {
                return false;
            }
            axis = i;
        }
    }
    return axis >= 0;
}

// Closest points between segment p-q and a box; zero distance when the segment enters the box.
ClosestPair SegmentBox(const PhysicsShape& box, const Vector3& p, const Vector3& q, bool& crosses) {
    const Vector3& h = box.halfExtents;
    const Vector3 lp = box.ToBoxLocal(p);
    const Vector3 lq = box.ToBoxLocal(q);
    crosses = false;
    ClosestPair best;
    const Vector3 seg = lq - lp;
    float tEnter = 0.0f;
    int axis = 0;
    float sign = 0.0f;
    if (RayBoxLocal(lp, seg, h, 1.0f, tEnter, axis, sign)) {
        crosses = true;
        best.sqrDistance = 0.0f;
        best.onFirst = best.onSecond = box.FromBoxLocal(lp + seg * tEnter);
        return best;
    }
    auto consider = [&](const Vector3& onSeg, const Vector3& onBox) {
        const float d2 = (onSeg - onBox).sqrMagnitude();
        if (d2 < best.sqrDistance) {
            best.sqrDistance = d2;
            best.onFirst = onSeg;
            best.onSecond = onBox;
        }
    };
    const Vector3 cp = ClampToBox(lp, h);
    consider(lp, cp);
    if (seg.sqrMagnitude() > kParallel) {
        const Vector3 cq = ClampToBox(lq, h);
        consider(lq, cq);
        // Both ends over the same face: the whole segment is in that face's region, where the
        // distance is linear along it, so an end is nearest.
        if (SameFaceRegion(lp, cp, lq, cq)) {
            best.onFirst = box.FromBoxLocal(best.onFirst);
            best.onSecond = box.FromBoxLocal(best.onSecond);
            return best;
        }
        // Otherwise the nearest pair joins the segment's inside to one of the twelve edges.
        ForEachBoxEdge(h, [&](const Vector3& e0, const Vector3& e1) {
            const ClosestPair pair = SegmentSegment(lp, lq, e0, e1);
            consider(pair.onFirst, pair.onSecond);
        });
    }
    best.onFirst = box.FromBoxLocal(best.onFirst);
    best.onSecond = box.FromBoxLocal(best.onSecond);
    return best;
}

bool IsUp(const Vector3& v) {
    return v.x == 0.0f && v.z == 0.0f && v.y == 1.0f;
}

// Unit vector at right angles to `v` (any, for a zero-distance contact).
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 c = Vector3::Cross(v, std::fabs(v.y) < 0.9f ? Vector3::up() : Vector3::right());
    return c.normalized();
}

bool CapsuleCapsule(const PhysicsShape& a, const PhysicsShape& b, ShapeContact& contact) {
    const ClosestPair pair = SegmentSegment(a.a, a.b, b.a, b.b);
    const float reach = a.radius + b.radius;
    if (pair.sqrDistance >= reach * reach) {
        return false;
    }
    const float dist = std::sqrt(pair.sqrDistance);
    if (dist > kTiny) {
        contact.normal = (pair.onFirst - pair.onSecond) / dist;
    } else {
        const Vector3 axis = b.b - b.a;
        contact.normal =
            axis.sqrMagnitude() > kParallel ? AnyPerpendicular(axis.normalized()) : Vector3::up();
    }
    contact.depth = reach - dist;
    return true;
}

// The first shape is a capsule, the second a box.
bool CapsuleBox(const PhysicsShape& cap, const PhysicsShape& box, ShapeContact& contact) {
    bool crosses = false;
    const ClosestPair pair = SegmentBox(box, cap.a, cap.b, crosses);
    if (pair.sqrDistance >= cap.radius * cap.radius) {
        return false;
    }
    const Vector3& h = box.halfExtents;
    const float dist = std::sqrt(pair.sqrDistance);
    if (!crosses && dist > kTiny) {
        contact.normal = (pair.onFirst - pair.onSecond) / dist;
        contact.depth = cap.radius - dist;
        const Vector3 onFace = box.ToBoxLocal(pair.onSecond);
        if (IsUp(box.axes[1]) && onFace.y >= h.y && std::fabs(onFace.x) < h.x &&
            std::fabs(onFace.z) < h.z) {
            contact.levelFloor = true;
            contact.floorY = box.center.y + h.y;
        }
        return true;
    }
    // The segment itself is inside: push out along the box face that needs the least travel.
    const Vector3 lp = box.ToBoxLocal(cap.a);
    const Vector3 lq = box.ToBoxLocal(cap.b);
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float lo = Mathf::Min(lp[i], lq[i]);
        const float hi = Mathf::Max(lp[i], lq[i]);
        const float up = h[i] + cap.radius - lo;
        const float down = hi + cap.radius + h[i];
        if (up < best) {
            best = up;
            contact.normal = box.axes[i];
            contact.levelFloor = i == 1 && IsUp(box.axes[1]);
        }
        if (down < best) {
            best = down;
            contact.normal = -box.axes[i];
            contact.levelFloor = false;
        }
    }
    contact.depth = best;
    contact.floorY = box.center.y + h.y;
    return true;
}

float ProjectedRadius(const PhysicsShape& box, const Vector3& axis) {
    return std::fabs(Vector3::Dot(box.axes[0], axis)) * box.halfExtents.x +
           std::fabs(Vector3::Dot(box.axes[1], axis)) * box.halfExtents.y +
           std::fabs(Vector3::Dot(box.axes[2], axis)) * box.halfExtents.z;
}

// Separating-axis test; on overlap the contact holds the axis of least overlap, pointing from
// `b` towards `a`.
bool BoxBox(const PhysicsShape& a, const PhysicsShape& b, ShapeContact& contact, bool strict) {
    const Vector3 between = a.center - b.center;
    float best = std::numeric_limits<float>::max();
    int bestIndex = -1;
    auto test = [&](Vector3 axis, int index, float preference) {
        const float len2 = axis.sqrMagnitude();
        if (len2 < kTiny) {
            return true;  // parallel edges: the face axes decide
        }
        axis = axis / std::sqrt(len2);
        const float dist = Vector3::Dot(between, axis);
        const float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(dist);
        if (overlap < 0.0f || (strict && overlap == 0.0f)) {
            return false;
        }
        if (overlap * preference < best) {
            best = overlap;
            bestIndex = index;
            contact.normal = dist < 0.0f ? -axis : axis;
            contact.depth = overlap;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(b.axes[i], 3 + i, 1.0f) || !test(a.axes[i], i, 1.0f)) {
            return false;
        }
    }
    // Edge axes only win by a clear margin, so resting boxes keep a face normal.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!test(Vector3::Cross(a.axes[i], b.axes[j]), 6, 1.05f)) {
                return false;
            }
        }
    }
    contact.levelFloor = bestIndex == 4 && IsUp(b.axes[1]) && contact.normal.y > 0.0f;
    contact.floorY = b.center.y + b.halfExtents.y;
    return true;
}

// The point of segment a-b nearest `p`: what SegmentSegment finds for a segment of no length,
// to the bit, without its general case.
Vector3 NearestOnSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float e = ab.sqrMagnitude();
    const float t = e <= kParallel ? 0.0f : Mathf::Clamp01(Vector3::Dot(ab, p - a) / e);
    return a + ab * t;
}

bool IsPoint(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
    const Vector3 m = o - c;
    const float b = Vector3::Dot(m, d);
    const float cc = m.sqrMagnitude() - r * r;
    if (cc > 0.0f && b > 0.0f) {
        return false;
    }
    const float disc = b * b - cc;
    if (disc < 0.0f) {
        return false;
    }
    t = Mathf::Max(0.0f, -b - std::sqrt(disc));
    return true;
}

// Entry distance of the ray into a capsule that the origin lies outside of.
bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r,
                float& t) {
    // A sphere: its two ends are one and it has no side. The bound keeps what the general
    // case refuses (a NaN or endless distance).
    if (IsPoint(a, b)) {
        float ts = 0.0f;
        if (RaySphere(o, d, a, r, ts) && ts < std::numeric_limits<float>::max()) {
            t = ts;
            return true;
        }
        return false;
    }
    bool found = false;
    float best = std::numeric_limits<float>::max();
    float ts = 0.0f;
    if (RaySphere(o, d, a, r, ts) && ts < best) {
        best = ts;
        found = true;
    }
    if (RaySphere(o, d, b, r, ts) && ts < best) {
        best = ts;
        found = true;
    }
    const Vector3 ab = b - a;
    const float len = ab.magnitude();
    if (len > kTiny) {
        const Vector3 n = ab / len;
        const Vector3 m = o - a;
        const Vector3 md = m - n * Vector3::Dot(m, n);
        const Vector3 dd = d - n * Vector3::Dot(d, n);
        const float qa = dd.sqrMagnitude();
        if (qa > kParallel) {
            const float qb = Vector3::Dot(md, dd);
            const float qc = md.sqrMagnitude() - r * r;
            const float disc = qb * qb - qa * qc;
            if (disc >= 0.0f) {
                const float tc = (-qb - std::sqrt(disc)) / qa;
                const float along = Vector3::Dot(m + d * tc, n);
                if (tc >= 0.0f && along >= 0.0f && along <= len && tc < best) {
                    best = tc;
                    found = true;
                }
            }
        }
    }
    t = best;
    return found;
}

bool Contains(const PhysicsShape& s, const Vector3& p) {
    if (s.isBox()) {
        return InsideBox(s.ToBoxLocal(p), s.halfExtents);
    }
    return (p - NearestOnSegment(p, s.a, s.b)).sqrMagnitude() <= s.radius * s.radius;
}

// Ray against the box grown by `r` with rounded edges (the swept-sphere test). Origin outside.
bool RayRoundedBox(const PhysicsShape& box, const Vector3& o, const Vector3& d, float r, float tMax,
                   float& t) {
    const Vector3 lo = box.ToBoxLocal(o);
    const Vector3 ld{Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
                     Vector3::Dot(d, box.axes[2])};
    const Vector3& h = box.halfExtents;
    const Vector3 grown = h + Vector3{r, r, r};
    int axis = 0;
    float sign = 0.0f;
    float tEnter = 0.0f;
    if (!RayBoxLocal(lo, ld, grown, tMax, tEnter, axis, sign)) {
        return false;
    }
    const Vector3 p = lo + ld * tEnter;
    int outside = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(p[i]) > h[i]) {
            ++outside;
        }
    }
    if (outside <= 1) {
        t = tEnter;
        return true;
    }
    // Near an edge or corner: the rounded part is the twelve edge capsules.
    bool found = false;
    float best = std::numeric_limits<float>::max();
    ForEachBoxEdge(h, [&](const Vector3& e0, const Vector3& e1) {
        float te = 0.0f;
        if (RayCapsule(lo, ld, e0, e1, r, te) && te < best) {
            best = te;
            found = true;
        }
    });
    if (!found || best > tMax) {
        return false;
    }
    t = best;
    return true;
}

}  // namespace

namespace {

Vector3 BoxLocalDirection(const PhysicsShape& box, const Vector3& d) {
    return {Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
            Vector3::Dot(d, box.axes[2])};
}

// Overlap of a sphere with a shape, as Overlap finds it, without making the sphere's shape.
bool SphereOverlaps(const Vector3& center, float radius, const PhysicsShape& shape) {
    if (!shape.isBox()) {
        const float reach = radius + shape.radius;
        return (center - NearestOnSegment(center, shape.a, shape.b)).sqrMagnitude() <=
               reach * reach;
    }
    bool crosses = false;
    return SegmentBox(shape, center, center, crosses).sqrDistance <= radius * radius;
}

}  // namespace

bool ShapeTests::SphereOverlap(const Vector3& center, float radius, const PhysicsShape& shape) {
    if (shape.isBox()) {
        // The centre clamped into the box is the box's nearest point (itself when inside).
        const Vector3 local = shape.ToBoxLocal(center);
        const Vector3 gap = local - ClampToBox(local, shape.halfExtents);
        return gap.sqrMagnitude() <= radius * radius;
    }
    // The nearest point of the capsule's segment, as the segment-to-segment test finds it for
    // a segment of one point.
    const Vector3 along = shape.b - shape.a;
    const float length2 = along.sqrMagnitude();
    const float t =
        length2 <= kParallel ? 0.0f : Mathf::Clamp01(Vector3::Dot(along, center - shape.a) / length2);
    const float reach = radius + shape.radius;
    return (center - (shape.a + along * t)).sqrMagnitude() <= reach * reach;
}

bool ShapeTests::Overlap(const PhysicsShape& a, const PhysicsShape& b) {
    if (!a.isBox() && !b.isBox()) {
        const float reach = a.radius + b.radius;
        return SegmentSegment(a.a, a.b, b.a, b.b).sqrDistance <= reach * reach;
    }
    if (a.isBox() && b.isBox()) {
        ShapeContact ignored;
        return BoxBox(a, b, ignored, false);
    }
    const PhysicsShape& cap = a.isBox() ? b : a;
    const PhysicsShape& box = a.isBox() ? a : b;
    bool crosses = false;
    return SegmentBox(box, cap.a, cap.b, crosses).sqrDistance <= cap.radius * cap.radius;
}

bool ShapeTests::Penetration(const PhysicsShape& a, const PhysicsShape& b, ShapeContact& contact) {
    contact = ShapeContact{};
    if (!a.isBox() && !b.isBox()) {
        return CapsuleCapsule(a, b, contact);
    }
    if (a.isBox() && b.isBox()) {
        return BoxBox(a, b, contact, true) && contact.depth > 0.0f;
    }
    if (!a.isBox()) {
        return CapsuleBox(a, b, contact);
    }
    if (!CapsuleBox(b, a, contact)) {
        return false;
    }
    contact.normal = -contact.normal;
    contact.levelFloor = false;
    return true;
}

bool ShapeTests::Raycast(const PhysicsShape& shape, const Vector3& origin, const Vector3& direction,
                         float maxDistance, ShapeCastHit& hit) {
    float distance = 0.0f;
    if (!RaycastDistance(shape, origin, direction, maxDistance, distance)) {
        return false;
    }
    RaycastContact(shape, origin, direction, maxDistance, distance, hit);
    return true;
}

bool ShapeTests::RaycastDistance(const PhysicsShape& shape, const Vector3& origin,
                                 const Vector3& direction, float maxDistance, float& distance) {
    if (Contains(shape, origin)) {
        return false;
    }
    if (shape.isBox()) {
        int axis = 0;
        float sign = 0.0f;
        return RayBoxLocal(shape.ToBoxLocal(origin), BoxLocalDirection(shape, direction),
                           shape.halfExtents, maxDistance, distance, axis, sign) &&
               axis >= 0;
    }
    return RayCapsule(origin, direction, shape.a, shape.b, shape.radius, distance) &&
           !(distance > maxDistance);
}

void ShapeTests::RaycastContact(const PhysicsShape& shape, const Vector3& origin,
                                const Vector3& direction, float maxDistance, float distance,
                                ShapeCastHit& hit) {
    hit.distance = distance;
    hit.point = origin + direction * distance;
    if (shape.isBox()) {
        // The face it enters by, found again: the same test gives the same face.
        int axis = 0;
        float sign = 0.0f;
        float again = 0.0f;
        RayBoxLocal(shape.ToBoxLocal(origin), BoxLocalDirection(shape, direction),
                    shape.halfExtents, maxDistance, again, axis, sign);
        hit.normal = shape.axes[axis] * sign;
        return;
    }
    hit.normal = (hit.point - NearestOnSegment(hit.point, shape.a, shape.b)).normalized();
}

bool ShapeTests::SphereCast(const PhysicsShape& shape, const Vector3& origin, float radius,
                            const Vector3& direction, float maxDistance, ShapeCastHit& hit) {
    float distance = 0.0f;
    bool inside = false;
    if (!SphereCastDistance(shape, origin, radius, direction, maxDistance, distance, inside)) {
        return false;
    }
    SphereCastContact(shape, origin, direction, distance, inside, hit);
    return true;
}

bool ShapeTests::SphereCastDistance(const PhysicsShape& shape, const Vector3& origin,
                                    float radius, const Vector3& direction, float maxDistance,
                                    float& distance, bool& inside) {
    inside = false;
    distance = 0.0f;
    if (SphereOverlaps(origin, radius, shape)) {
        inside = true;
        return true;
    }
    // Asked as refusals, so that a NaN length is left for the sweep test to settle.
    if (direction.sqrMagnitude() < 0.5f || maxDistance <= 0.0f) {
        return false;
    }
    if (shape.isBox()) {
        return RayRoundedBox(shape, origin, direction, radius, maxDistance, distance);
    }
    return RayCapsule(origin, direction, shape.a, shape.b, radius + shape.radius, distance) &&
           !(distance > maxDistance);
}

void ShapeTests::SphereCastContact(const PhysicsShape& shape, const Vector3& origin,
                                   const Vector3& direction, float distance, bool inside,
                                   ShapeCastHit& hit) {
    const bool box = shape.isBox();
    hit.distance = distance;
    if (inside) {
        hit.point = box ? shape.ClosestPoint(origin) : shape.ClosestPointOnCapsule(origin);
        hit.normal = -direction;
        return;
    }
    const Vector3 centre = origin + direction * distance;
    hit.point = box ? shape.ClosestPoint(centre) : shape.ClosestPointOnCapsule(centre);
    const Vector3 away = centre - hit.point;
    hit.normal = away.sqrMagnitude() > kParallel ? away.normalized() : -direction;
}

}  // namespace sv
