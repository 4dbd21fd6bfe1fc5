#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/math/Bounds.h"

namespace sv {

// A loose grid over the ground plane (x and z; the battlefield is flat). Items are dense
// integer ids with world bounds; each sits in one cell, the one under the middle of its
// bounds, on the first of a stack of levels whose cells are at least as wide as it is (each
// level's cells twice as wide as the last's), so a query looks half a cell further out on
// each level and meets every item once, without sorting out repeats. Soldiers sit in the
// finest cells, zones and walls a level or two up, so that neither crowds the other's cells;
// an item wider than the widest cells (a ground box under everything) sits in a list that
// every query visits. The cells of a level wrap onto a fixed table of buckets laid out as the
// cells are, so that neighbouring cells sit side by side in memory; a bucket keeps its entries
// in blocks of four, its first block inline, so that a query tests four at a time. An item's
// tag (layer and trigger flag) sits beside its box, so that a filtered query needs nothing
// else to choose it.
class SpatialGrid {
    // Four lanes, the width of every target's vector unit (GCC and Clang vector types).
    using Floats = float __attribute__((vector_size(16)));
    using Ints = std::int32_t __attribute__((vector_size(16)));
    static constexpr std::uint32_t kLanes = 4;

public:
    // What a filtered query may ask of an item without looking it up elsewhere: its layer, as a
    // bit (none for a layer out of range), and whether it only senses (a trigger).
    struct Tag {
        std::uint32_t layerBit = 1u;
        bool trigger = false;
    };
    // The tags a filtered query takes: any of its layers, triggers only when it says so.
    struct Filter {
        std::uint32_t layers = ~0u;
        bool triggers = true;
        bool Takes(const Tag& tag) const {
            return static_cast<bool>(((tag.layerBit & layers) != 0u) & (triggers | !tag.trigger));
        }
    };
    struct Found {
        int id;
        // How far along a sweep its bounds are first met; for a sphere, kInside when they lie
        // wholly within it (so whatever they hold meets it) and kEdge when they reach its edge.
        float at;
    };
    static constexpr float kInside = 0.0f;
    static constexpr float kEdge = 1.0f;
    // What a filtered query found. Each item it looks at is written down and counted only when
    // it passes, so that the scan takes no branch on the outcome (which way it goes is anyone's
    // guess, item after item).
    class Gathered {
    public:
        std::span<const Found> found() const { return {found_.data(), count_}; }

    private:
        friend class SpatialGrid;
        // Room for `most` items, none found yet, and a spare for the write after the last
        // that is kept.
        void Open(std::size_t most) {
            if (found_.size() < most + 1) {
                found_.resize(most + 1);
            }
            count_ = 0;
        }
        // The lanes of a block whose `keep` is set (-1).
        void Keep(const Ints& ids, const Floats& at, const Ints& keep) {
            Found* const out = found_.data();
            std::size_t n = count_;
            for (std::uint32_t l = 0; l < kLanes; ++l) {
                out[n] = {ids[l], at[l]};
                n += static_cast<std::uint32_t>(keep[l]) & 1u;
            }
            count_ = n;
        }

        std::vector<Found> found_;
        std::size_t count_ = 0;
    };

    // `cellSize` is the finest level's; `bucketCountPowerOfTwo` its bucket table's size.
    explicit SpatialGrid(float cellSize = 8.0f, int bucketCountPowerOfTwo = 4096);

    void Insert(int id, const Bounds& bounds, const Tag& tag);
    void Insert(int id, const Bounds& bounds);  // on layer 0, no trigger
    // Cheap when the item stays in the same cell.
    void Update(int id, const Bounds& bounds, const Tag& tag);
    void Update(int id, const Bounds& bounds);
    void Remove(int id);
    void Clear();
    bool Contains(int id) const;

    // Calls `visit(id)` once for each item whose bounds meet `bounds`. `visit` must not change
    // the grid.
    template <class Visit>
    void Query(const Bounds& bounds, Visit&& visit);
    // The same items gathered, without a branch per item on whether it meets (each `at` is 0).
    void Gather(const Bounds& bounds, Gathered& out);
    // The items that `filter` takes whose bounds a sphere reaches (or very nearly: a hair of
    // slack leaves the items that just touch to the caller's exact test), each once, marked
    // kInside or kEdge.
    void QuerySphere(const Vector3& center, float radius, const Filter& filter, Gathered& out);
    // The items that `filter` takes whose bounds, grown by `radius`, the segment from `from`
    // along the unit `direction` for `reach` meets, each once with the distance along it where
    // it first does (no exact hit comes sooner). The cells are those the sweep passes over,
    // far fewer than its bounds hold when it runs across the grid.
    void QuerySweep(const Vector3& from, const Vector3& direction, float reach, float radius,
                    const Filter& filter, Gathered& out);

private:
    // Cells from the finest size up to 32 times as wide.
    static constexpr int kLevelCount = 6;
    // A query over more cells than this walks the items instead.
    static constexpr int kWideQueryCells = 1024;

    struct CellRange {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        // Wide enough for the clamped extremes of a broken box.
        std::int64_t width() const { return std::int64_t{x1} - x0 + 1; }
        std::int64_t depth() const { return std::int64_t{z1} - z0 + 1; }
        std::int64_t count() const { return width() * depth(); }
    };
    // Corners rather than centre and size.
    struct Box {
        Vector3 lo;
        Vector3 hi;
        explicit Box(const Bounds& b) : lo(b.min()), hi(b.max()) {}
        Box() = default;
    };
    // An item's place in its bucket, with its box and tag, so that a query reads the bucket
    // alone.
    struct Entry {
        int id = -1;
        Tag tag;
        Box box;
    };
    static Floats Min(const Floats& a, const Floats& b) { return a < b ? a : b; }
    static Floats Max(const Floats& a, const Floats& b) { return a > b ? a : b; }
    // Four entries side by side, a field to a vector, so that one pass of the vector unit tests
    // them all without a branch. A lane without an entry holds a box inside out, which meets
    // nothing, and no layer, which no filter takes.
    struct Block {
        Block();
        Entry Lane(std::uint32_t lane) const;
        void Set(std::uint32_t lane, const Entry& entry);
        void Clear(std::uint32_t lane);

        Floats lox, loy, loz, hix, hiy, hiz;
        Ints ids;
        Ints layerBits;
        Ints triggers;  // -1 for a trigger, else 0
    };
    // A filter as the lanes of a block read it.
    struct LaneFilter {
        explicit LaneFilter(const Filter& f)
            : layers(static_cast<std::int32_t>(f.layers)), triggers(f.triggers ? -1 : 0) {}
        Ints operator()(const Block& b) const {
            return ((b.layerBits & layers) != 0) & (triggers | ~b.triggers);
        }
        std::int32_t layers;
        std::int32_t triggers;
    };
    // The entries of the cells that share a bucket: the first block inline, the rest beside.
    class Bucket {
    public:
        template <class F>
        void ForEachBlock(F& f) const {
            if (count_ == 0) {
                return;
            }
            f(first_);
            for (const Block& b : rest_) {
                f(b);
            }
        }
        bool empty() const { return count_ == 0; }
        // Adds the entry, or replaces the one of the same item.
        void Put(const Entry& entry);
        void Erase(int id);
        void Clear();

    private:
        Block& BlockOf(std::uint32_t i) { return i < kLanes ? first_ : rest_[i / kLanes - 1]; }
        std::uint32_t Find(int id);

        std::uint32_t count_ = 0;
        Block first_;
        std::vector<Block> rest_;
    };
    // One grid of square cells wrapped onto buckets: cell (x, z) lands on column x and row z
    // modulo the bucket table's sides.
    struct Level {
        Level(float cellSize, int bucketCount);
        int CellOf(float v) const;
        // The cells whose items can meet `bounds`: those under it and half a cell around.
        CellRange ReachOf(const Bounds& bounds) const;
        // Whether each bucket of `range` stands for one cell of it only.
        bool Unwrapped(const CellRange& range) const {
            return range.width() <= columnMask + 1 && range.depth() <= rowMask + 1;
        }
        Bucket& BucketOf(int cx, int cz) { return buckets[IndexOf(cx, cz)]; }
        std::uint32_t IndexOf(int cx, int cz) const {
            const auto column = static_cast<std::uint32_t>(cx) & columnMask;
            const auto row = static_cast<std::uint32_t>(cz) & rowMask;
            return (column << rowBits) | row;
        }

        float cellSize;
        float inverseCell;
        std::uint32_t rowBits;
        std::uint32_t rowMask;
        std::uint32_t columnMask;
        std::vector<Bucket> buckets;
        // Whether each bucket holds anything, packed, so that a query passes over empty ones
        // without reading them.
        std::vector<std::uint8_t> occupied;
    };
    static constexpr int kEverywhere = -1;
    struct Item {
        Box box;
        Tag tag;
        int level = 0;  // or kEverywhere
        int cx = 0;     // its cell on its level
        int cz = 0;
        bool present = false;
    };

    void Place(Item& item, const Bounds& bounds) const;
    Bucket& BucketOf(const Item& item);
    Entry EntryOf(int id) const { return {id, items_[id].tag, items_[id].box}; }
    void Link(int id);
    void Unlink(int id);
    // Whether a query over `bounds` is better off walking every item.
    bool Wide(const Bounds& bounds) const;
    // Calls `f(block)` for blocks that hold every item whose bounds may meet `bounds`, each
    // item once: the items everywhere, and on each level with items the cells that
    // `cells(level)` hands to `f`; or every item when `bounds` is too wide for the cells.
    template <class F, class Cells>
    void ForEachNear(const Bounds& bounds, F& f, Cells&& cells);
    // Every item, four to a block.
    template <class F>
    void ForEachItem(F& f);
    template <class F>
    void ForEachInRange(Level& level, const CellRange& range, F& f);
    // The same, passing over the empty buckets unread.
    template <class F>
    void ForEachOccupied(Level& level, const CellRange& range, F& f);
    // The same over the cells of `range` whose items can come within `reach` of (x, z).
    template <class F>
    void ForEachInDisc(Level& level, const CellRange& range, float x, float z, float reach, F& f);
    // The same over the cells of `level` that a sphere of `radius` swept from `from` to `to`
    // passes over.
    template <class F>
    void ForEachOnSweep(Level& level, const Vector3& from, const Vector3& to, float radius, F& f);

    std::vector<Level> levels_;
    float narrowWidth_ = 0.0f;  // a query no wider is never wide
    std::vector<int> itemsOnLevel_;  // levels without items cost a query nothing
    Bucket everywhere_;
    std::vector<Item> items_;
};

template <class F>
void SpatialGrid::ForEachInRange(Level& level, const CellRange& range, F& f) {
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        for (int cz = range.z0; cz <= range.z1; ++cz) {
            level.BucketOf(cx, cz).ForEachBlock(f);
        }
    }
}

template <class F>
void SpatialGrid::ForEachOccupied(Level& level, const CellRange& range, F& f) {
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        for (int cz = range.z0; cz <= range.z1; ++cz) {
            const std::uint32_t at = level.IndexOf(cx, cz);
            if (level.occupied[at] != 0) {
                level.buckets[at].ForEachBlock(f);
            }
        }
    }
}

template <class F>
void SpatialGrid::ForEachInDisc(Level& level, const CellRange& range, float x, float z,
                                float reach, F& f) {
    // A cell's items lie within half a cell of it.
    const float cell = level.cellSize;
    const float half = cell * 0.5f;
    const float reachSqr = reach * reach;
    auto gap = [cell, half](int c, float v) {
        const float lo = static_cast<float>(c) * cell - half;
        return std::max({lo - v, v - (lo + cell + cell), 0.0f});
    };
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        const float dx = gap(cx, x);
        for (int cz = range.z0; cz <= range.z1; ++cz) {
            const float dz = gap(cz, z);
            if (dx * dx + dz * dz <= reachSqr) {
                level.BucketOf(cx, cz).ForEachBlock(f);
            }
        }
    }
}

template <class F>
void SpatialGrid::ForEachOnSweep(Level& level, const Vector3& from, const Vector3& to,
                                 float radius, F& f) {
    Bounds bounds;
    const Vector3 r{radius, radius, radius};
    bounds.SetMinMax(Vector3::Min(from, to) - r, Vector3::Max(from, to) + r);
    const CellRange range = level.ReachOf(bounds);
    if (range.count() <= 4) {
        ForEachInRange(level, range, f);
        return;
    }
    // The cells along the sweep are no rectangle. A cell's items lie within half a cell of
    // it, so the sweep reaches them when its middle passes within that and the radius.
    const float cell = level.cellSize;
    const float reach = radius + cell * 0.5f;
    const float dx = to.x - from.x;
    const float dz = to.z - from.z;
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        float t0 = 0.0f;
        float t1 = 1.0f;
        if (std::fabs(dx) > 1e-9f) {
            t0 = (static_cast<float>(cx) * cell - reach - from.x) / dx;
            t1 = (static_cast<float>(cx + 1) * cell + reach - from.x) / dx;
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
        const CellRange column{cx, std::max(range.z0, level.CellOf(std::min(za, zb) - reach)), cx,
                               std::min(range.z1, level.CellOf(std::max(za, zb) + reach))};
        ForEachInRange(level, column, f);
    }
}

template <class F>
void SpatialGrid::ForEachItem(F& f) {
    Block block;
    std::uint32_t lanes = 0;
    for (int id = 0; id < static_cast<int>(items_.size()); ++id) {
        if (!items_[id].present) {
            continue;
        }
        block.Set(lanes++, EntryOf(id));
        if (lanes == kLanes) {
            f(block);
            block = Block();
            lanes = 0;
        }
    }
    if (lanes > 0) {
        f(block);
    }
}

template <class F, class Cells>
void SpatialGrid::ForEachNear(const Bounds& bounds, F& f, Cells&& cells) {
    if (Wide(bounds)) {
        ForEachItem(f);
        return;
    }
    everywhere_.ForEachBlock(f);
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        if (itemsOnLevel_[l] > 0) {
            cells(levels_[l]);
        }
    }
}

template <class Visit>
void SpatialGrid::Query(const Bounds& bounds, Visit&& visit) {
    const Vector3 lo = bounds.min();
    const Vector3 hi = bounds.max();
    auto report = [&visit, lo, hi](const Block& b) {
        const Ints meets = (b.lox <= hi.x) & (b.hix >= lo.x) & (b.loy <= hi.y) &
                           (b.hiy >= lo.y) & (b.loz <= hi.z) & (b.hiz >= lo.z);
        for (std::uint32_t l = 0; l < kLanes; ++l) {
            if (meets[l] != 0) {
                visit(b.ids[l]);
            }
        }
    };
    ForEachNear(bounds, report,
                [&](Level& level) { ForEachOccupied(level, level.ReachOf(bounds), report); });
}

}  // namespace sv
