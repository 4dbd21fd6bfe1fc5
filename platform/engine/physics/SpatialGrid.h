#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/math/Bounds.h"

namespace sv {

// Uniform grid over the ground plane (x and z; the battlefield is flat), hashed into a fixed
// number of buckets. Items are dense integer ids with world bounds; an item that spans many
// cells (the ground, a long wall) is kept in one list that every query visits.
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
    // The same for the cells that a sphere of `radius` swept from `from` to `to` passes over:
    // each item whose bounds meet the sweep's bounds, found from far fewer cells than the
    // sweep's bounds hold when it runs across the grid.
    template <class Visit>
    void QuerySweep(const Vector3& from, const Vector3& to, float radius, Visit&& visit);

private:
    static constexpr int kLargeCellCount = 32;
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
    struct Item {
        Bounds bounds;
        CellRange cells;
        bool large = false;
        bool present = false;
    };

    CellRange RangeOf(const Bounds& bounds) const;
    std::vector<int>& Bucket(int cx, int cz);
    void Link(int id);
    void Unlink(int id);
    std::uint32_t NextStamp();
    int CellOf(float v) const;
    template <class Visit>
    void VisitCell(int cx, int cz, std::uint32_t stamp, const Bounds& bounds, Visit& visit);

    float cellSize_;
    float inverseCell_;
    int bucketMask_;
    std::vector<std::vector<int>> buckets_;
    std::vector<Item> items_;
    std::vector<int> large_;
    std::vector<std::uint32_t> stamps_;
    std::uint32_t stamp_ = 0;
};

template <class Visit>
void SpatialGrid::VisitCell(int cx, int cz, std::uint32_t stamp, const Bounds& bounds,
                            Visit& visit) {
    for (const int id : Bucket(cx, cz)) {
        if (stamps_[id] == stamp) {
            continue;
        }
        stamps_[id] = stamp;
        if (items_[id].bounds.Intersects(bounds)) {
            visit(id);
        }
    }
}

template <class Visit>
void SpatialGrid::QuerySweep(const Vector3& from, const Vector3& to, float radius, Visit&& visit) {
    Bounds bounds;
    const Vector3 r{radius, radius, radius};
    bounds.SetMinMax(Vector3::Min(from, to) - r, Vector3::Max(from, to) + r);
    const CellRange range = RangeOf(bounds);
    if (range.count() > kWideQueryCells || range.count() <= 4) {
        Query(bounds, visit);
        return;
    }
    const std::uint32_t stamp = NextStamp();
    for (const int id : large_) {
        if (items_[id].bounds.Intersects(bounds)) {
            visit(id);
        }
    }
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        // The part of the sweep over this column of cells, widened by the radius.
        float t0 = 0.0f;
        float t1 = 1.0f;
        if (std::fabs(dx) > 1e-9f) {
            t0 = (static_cast<float>(cx) * cellSize_ - radius - from.x) / dx;
            t1 = (static_cast<float>(cx + 1) * cellSize_ + radius - from.x) / dx;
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
        const int z0 = std::max(range.z0, CellOf(std::min(za, zb) - radius));
        const int z1 = std::min(range.z1, CellOf(std::max(za, zb) + radius));
        for (int cz = z0; cz <= z1; ++cz) {
            VisitCell(cx, cz, stamp, bounds, visit);
        }
    }
}

template <class Visit>
void SpatialGrid::Query(const Bounds& bounds, Visit&& visit) {
    const CellRange range = RangeOf(bounds);
    if (range.count() > kWideQueryCells) {
        for (int id = 0; id < static_cast<int>(items_.size()); ++id) {
            if (items_[id].present && items_[id].bounds.Intersects(bounds)) {
                visit(id);
            }
        }
        return;
    }
    const std::uint32_t stamp = NextStamp();
    for (const int id : large_) {
        if (items_[id].bounds.Intersects(bounds)) {
            visit(id);
        }
    }
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        for (int cz = range.z0; cz <= range.z1; ++cz) {
            VisitCell(cx, cz, stamp, bounds, visit);
        }
    }
}

}  // namespace sv
