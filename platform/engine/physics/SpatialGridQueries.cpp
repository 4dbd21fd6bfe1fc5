#include "platform/engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace sv {

void SpatialGrid::Gather(const Bounds& bounds, Gathered& out) {
    out.Open(items_.size());
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    auto keep = [&out, lo, hi](const Block& b) {
        const Ints meets = (b.lox <= hi.x) & (b.hix >= lo.x) & (b.loy <= hi.y) & (b.hiy >= lo.y) &
                           (b.loz <= hi.z) & (b.hiz >= lo.z);
        out.Keep(b.ids, Floats{}, meets);
    };
    ForEachNear(bounds, keep,
                [&](Level& level) { ForEachInRange(level, level.ReachOf(bounds), keep); });
}

void SpatialGrid::QuerySphere(const Vector3& center, float radius, const Filter& filter,
                              Reached& out) {
    out.Open(items_.size());
    const float reach = radius * (1.0f + 1e-4f) + 1e-4f;
    const Bounds bounds(center, Vector3{reach, reach, reach} * 2.0f);
    const float reachSqr = reach * reach;
    // Short of the radius by a hair, so that rounding in an item's bounds cannot matter.
    const float inner = radius * (1.0f - 1e-4f);
    const float innerSqr = inner * inner;
    const LaneFilter takes(filter);
    const Floats cx = Floats{} + center.x;
    const Floats cy = Floats{} + center.y;
    const Floats cz = Floats{} + center.z;
    const Floats grow = Floats{} + radius;
    // Far wider than the rounding in a round item's bounds, so that whatever falls outside the
    // band is settled as the exact test would settle it.
    const float far = std::max({std::fabs(center.x), std::fabs(center.y), std::fabs(center.z)});
    const Floats band = Floats{} + (1e-3f + 1e-5f * (far + radius));
    // Within the reach of the centre means within the sphere's box too.
    auto keep = [&out, cx, cy, cz, grow, band, reachSqr, innerSqr, takes](const Block& b) {
        const Ints taken = takes(b);
        // A round item: from the centre to its upright segment, against its radius.
        const Floats r = (b.hix - b.lox) * 0.5f;
        const Floats dx = cx - (b.lox + b.hix) * 0.5f;
        const Floats dz = cz - (b.loz + b.hiz) * 0.5f;
        const Floats bottom = b.loy + r;
        const Floats dy = cy - Min(Max(cy, bottom), Max(b.hiy - r, bottom));
        const Floats apart = dx * dx + dy * dy + dz * dz;
        const Floats touch = grow + r;
        const Floats surelyIn = Max(touch - band, Floats{});
        const Floats surelyOut = touch + band;
        const Ints meets = (apart <= surelyIn * surelyIn) & b.rounds;
        const Ints misses = (apart > surelyOut * surelyOut) & b.rounds;
        // Most blocks hold round items only, which need nothing more.
        const Ints others = taken & ~b.rounds;
        if (((others[0] | others[1]) | (others[2] | others[3])) == 0) {
            out.Keep(b.ids, meets & taken, taken & ~meets & ~misses);
            return;
        }
        // From the centre to the nearest point of each box, by clamping the centre into it,
        // and to the farthest corner.
        const Floats nx = cx - Min(Max(cx, b.lox), b.hix);
        const Floats ny = cy - Min(Max(cy, b.loy), b.hiy);
        const Floats nz = cz - Min(Max(cz, b.loz), b.hiz);
        const Floats fx = Max(cx - b.lox, b.hix - cx);
        const Floats fy = Max(cy - b.loy, b.hiy - cy);
        const Floats fz = Max(cz - b.loz, b.hiz - cz);
        const Ints near = (nx * nx + ny * ny + nz * nz <= reachSqr) & taken;
        const Ints beyond = fx * fx + fy * fy + fz * fz > innerSqr;
        const Ints inside = near & (~beyond | meets);
        out.Keep(b.ids, inside, near & ~inside & ~misses);
    };
    ForEachNear(bounds, keep, [&](Level& level) {
        ForEachInDisc(level, level.ReachOf(bounds), center.x, center.z, reach, keep);
    });
}

void SpatialGrid::QuerySweep(const Vector3& from, const Vector3& direction, float reach,
                             float radius, const Filter& filter, Gathered& out) {
    out.Open(items_.size());
    const Vector3 to = from + direction * reach;
    Bounds bounds;
    const Vector3 r{radius, radius, radius};
    const Vector3 lo{std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)};
    const Vector3 hi{std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)};
    bounds.SetMinMax(lo - r, hi + r);
    // The slab test of the segment against each box grown by the radius. An axis the sweep
    // runs along gets a huge but finite inverse, so that a box beside the path gives distances
    // far out of reach and one across it an interval around zero, never a NaN.
    Vector3 inverse;
    for (int i = 0; i < 3; ++i) {
        inverse[i] = std::fabs(direction[i]) < 1e-12f ? 1e30f : 1.0f / direction[i];
    }
    const LaneFilter takes(filter);
    // Spread over the lanes once for every block.
    const Floats grow = Floats{} + radius;
    const Floats fx = Floats{} + from.x;
    const Floats fy = Floats{} + from.y;
    const Floats fz = Floats{} + from.z;
    const Floats ix = Floats{} + inverse.x;
    const Floats iy = Floats{} + inverse.y;
    const Floats iz = Floats{} + inverse.z;
    const Floats end = Floats{} + reach;
    auto keep = [&](const Block& b) {
        const Floats ax = (b.lox - grow - fx) * ix;
        const Floats bx = (b.hix + grow - fx) * ix;
        const Floats ay = (b.loy - grow - fy) * iy;
        const Floats by = (b.hiy + grow - fy) * iy;
        const Floats az = (b.loz - grow - fz) * iz;
        const Floats bz = (b.hiz + grow - fz) * iz;
        const Floats enter = Max(Max(Min(ax, bx), Min(ay, by)), Max(Min(az, bz), Floats{}));
        const Floats leave = Min(Min(Max(ax, bx), Max(ay, by)), Min(Max(az, bz), end));
        out.Keep(b.ids, enter, (enter <= leave) & takes(b));
    };
    ForEachNear(bounds, keep,
                [&](Level& level) { ForEachOnSweep(level, from, to, radius, keep); });
}

}  // namespace sv
