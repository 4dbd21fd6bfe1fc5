#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/math/Bounds.h"

namespace sv {

// Uniform grid over the ground plane (x and z; the battlefield is flat), hashed into a fixed
// number of buckets. Items are dense integer ids with world bounds. An item that spans many
// cells (a long wall, a cliff) is kept in a coarse grid of cells sixteen times as wide, so
// that only queries near it visit it; one that spans many coarse cells too (a ground box
// under everything) is kept in a list that every query visits.
class SpatialGrid {
public:
    explicit SpatialGrid(float cellSize = 4.0f, int bucketCountPowerOfTwo = 4096);

    void Insert(int id, const Bounds& bounds);
    // Cheap when the item stays in the same cells.
    void Update(int id, const Bounds& bounds);
    void Remove(int id);
    void Clear();
    bool Contains(int id) const;

    // Calls `visit(id)` once for each item whose bounds meet `bounds`. `visit` must not change
    // the grid.
    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit);
    // The items whose bounds a sphere reaches (or very nearly: a hair of slack leaves the
    // items that just touch to the caller's exact test).
    template <class Visit>
    void QuerySphere(const Vector3& center, float radius, Visit&& visit);
    // The same for the cells that a sphere of `radius` swept from `from` to `to` passes over:
    // each item whose bounds meet the sweep's bounds, found from far fewer cells than the
    // sweep's bounds hold when it runs across the grid.
    template <class Visit>
    void QuerySweep(const Vector3& from, const Vector3& to, float radius, Visit&& visit);

private:
    // More cells than this on one level and an item goes up a level.
    static constexpr int kLargeCellCount = 32;
    static constexpr int kCoarseFactor = 16;
    static constexpr int kCoarseBuckets = 256;
    // A query over more cells than this walks the items instead.
    static constexpr int kWideQueryCells = 1024;

    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool operator==(const CellRange&) const = default;
        // Wide enough for the clamped extremes of a broken box.
        std::int64_t count() const {
            return (std::int64_t{x1} - x0 + 1) * (std::int64_t{z1} - z0 + 1);
        }
    };
    // Corners rather than centre and size, so the test per visit is six comparisons.
    struct Box {
        Vector3 lo;
        Vector3 hi;
        explicit Box(const Bounds& b) : lo(b.min()), hi(b.max()) {}
        Box() = default;
        bool Meets(const Box& o) const {
            return lo.x <= o.hi.x && hi.x >= o.lo.x && lo.y <= o.hi.y && hi.y >= o.lo.y &&
                   lo.z <= o.hi.z && hi.z >= o.lo.z;
        }
        float SqrDistance(const Vector3& p) const {
            const float dx = std::max(std::max(lo.x - p.x, p.x - hi.x), 0.0f);
            const float dy = std::max(std::max(lo.y - p.y, p.y - hi.y), 0.0f);
            const float dz = std::max(std::max(lo.z - p.z, p.z - hi.z), 0.0f);
            return dx * dx + dy * dy + dz * dz;
        }
    };
    // An item's place in a bucket: its box is kept there too, so that a visit reads the
    // bucket alone, and the first cell it covers tells which visited cell reports it.
    struct Entry {
        int id;
        int x0;
        int z0;
        Box box;
    };
    // One grid of square cells hashed into buckets.
    struct Level {
        Level(float cellSize, int bucketCount);
        int CellOf(float v) const;
        CellRange RangeOf(const Bounds& bounds) const;
        std::vector<Entry>& Bucket(int cx, int cz);

        float cellSize;
        float inverseCell;
        std::uint32_t bucketMask;
        std::vector<std::vector<Entry>> buckets;
    };
    enum class Tier : std::uint8_t { Fine, Coarse, Everywhere };
    struct Item {
        Box box;
        std::uint32_t stamp = 0;  // the last sweep that saw it
        Tier tier = Tier::Fine;
        bool present = false;
        CellRange cells;  // on its tier's level
    };

    void Place(Item& item, const Bounds& bounds);
    void Link(int id);
    void Unlink(int id);
    std::uint32_t NextStamp();
    // The items for which `meets(box)` holds, visited once each; `bounds` holds them all.
    template <class Meets, class Visit>
    void QueryWhere(const Bounds& bounds, const Meets& meets, Visit& visit);
    // Each item of the cells of `range` once: from the first cell of the range it covers.
    template <class Meets, class Visit>
    void VisitRange(Level& level, const CellRange& range, const Meets& meets, Visit& visit);
    // The coarse cells and the list of items everywhere.
    template <class Meets, class Visit>
    void VisitLarge(const Bounds& bounds, const Meets& meets, Visit& visit);

    Level fine_;
    Level coarse_;
    std::vector<int> everywhere_;
    std::vector<Item> items_;
    std::uint32_t stamp_ = 0;
};

template <class Meets, class Visit>
void SpatialGrid::VisitRange(Level& level, const CellRange& range, const Meets& meets,
                             Visit& visit) {
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        for (int cz = range.z0; cz <= range.z1; ++cz) {
            for (const Entry& e : level.Bucket(cx, cz)) {
                if (std::max(e.x0, range.x0) == cx && std::max(e.z0, range.z0) == cz &&
                    meets(e.box)) {
                    visit(e.id);
                }
            }
        }
    }
}

template <class Meets, class Visit>
void SpatialGrid::VisitLarge(const Bounds& bounds, const Meets& meets, Visit& visit) {
    for (const int id : everywhere_) {
        if (meets(items_[id].box)) {
            visit(id);
        }
    }
    // Never wider than the fine range of the query, which is within bounds.
    VisitRange(coarse_, coarse_.RangeOf(bounds), meets, visit);
}

template <class Visit>
void SpatialGrid::QuerySweep(const Vector3& from, const Vector3& to, float radius, Visit&& visit) {
    Bounds bounds;
    const Vector3 r{radius, radius, radius};
    bounds.SetMinMax(Vector3::Min(from, to) - r, Vector3::Max(from, to) + r);
    const CellRange range = fine_.RangeOf(bounds);
    if (range.count() > kWideQueryCells || range.count() <= 4) {
        Query(bounds, visit);
        return;
    }
    const Box box(bounds);
    const auto meets = [&box](const Box& item) { return item.Meets(box); };
    VisitLarge(bounds, meets, visit);
    // The cells along the sweep are no rectangle: the stamps tell what was seen.
    const std::uint32_t stamp = NextStamp();
    const float cell = fine_.cellSize;
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        // The part of the sweep over this column of cells, widened by the radius.
        float t0 = 0.0f;
        float t1 = 1.0f;
        if (std::fabs(dx) > 1e-9f) {
            t0 = (static_cast<float>(cx) * cell - radius - from.x) / dx;
            t1 = (static_cast<float>(cx + 1) * cell + radius - from.x) / dx;
            if (t0 > t1) {
                std::swap(t0, t1);
            }
            t0 = std::max(t0, 0.0f);
            t1 = std::min(t1, 1.0f);
            if (t0 > t1) {
                continue;
            }
        }
        const float za = from.z + dz * t0;
        const float zb = from.z + dz * t1;
        const int z0 = std::max(range.z0, fine_.CellOf(std::min(za, zb) - radius));
        const int z1 = std::min(range.z1, fine_.CellOf(std::max(za, zb) + radius));
        for (int cz = z0; cz <= z1; ++cz) {
            for (const Entry& e : fine_.Bucket(cx, cz)) {
                if (meets(e.box) && items_[e.id].stamp != stamp) {
                    items_[e.id].stamp = stamp;
                    visit(e.id);
                }
            }
        }
    }
}

template <class Visit>
void SpatialGrid::Query(const Bounds& bounds, Visit&& visit) {
    const Box box(bounds);
    QueryWhere(bounds, [&box](const Box& item) { return item.Meets(box); }, visit);
}

template <class Visit>
void SpatialGrid::QuerySphere(const Vector3& center, float radius, Visit&& visit) {
    const float reach = radius * (1.0f + 1e-4f) + 1e-4f;
    const Bounds bounds(center, Vector3{reach, reach, reach} * 2.0f);
    const Box box(bounds);
    const float reachSqr = reach * reach;
    QueryWhere(
        bounds,
        [&](const Box& item) { return item.Meets(box) && item.SqrDistance(center) <= reachSqr; },
        visit);
}

template <class Meets, class Visit>
void SpatialGrid::QueryWhere(const Bounds& bounds, const Meets& meets, Visit& visit) {
    const CellRange range = fine_.RangeOf(bounds);
    if (range.count() > kWideQueryCells) {
        for (int id = 0; id < static_cast<int>(items_.size()); ++id) {
            if (items_[id].present && meets(items_[id].box)) {
                visit(id);
            }
        }
        return;
    }
    VisitLarge(bounds, meets, visit);
    VisitRange(fine_, range, meets, visit);
}

}  // namespace sv
