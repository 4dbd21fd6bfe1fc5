#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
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
// every query visits. The cells of a level wrap onto a fixed table of buckets, the rows of a
// column side by side, and the level keeps its entries in bucket order, a field to an array:
// the cells of a column that a query reaches are one run of memory, tested four at a time.
// An item that moves to a nearby cell carries its entry there bucket by bucket; one that
// comes, goes or jumps far has the level laid out again before the next query. An item's tag
// (layer and trigger flag) sits beside its box, so that a filtered query needs nothing else
// to choose it.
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
        // An upright capsule or a sphere, whose bounds give its segment and radius: a sphere
        // query settles it from the bounds alone, leaving only a hair's band to the exact test.
        bool round = false;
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
        float at;  // how far along the sweep its bounds are first met
    };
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
    // What a sphere query found, each item once: those whose bounds lie wholly inside it (so
    // whatever they hold meets it), and those whose bounds reach its edge, for the exact test.
    // Kept apart as the scan goes, so that the caller takes no branch on which is which.
    class Reached {
    public:
        std::span<const int> inside() const { return {inside_.data(), insideCount_}; }
        std::span<const int> edge() const { return {edge_.data(), edgeCount_}; }

    private:
        friend class SpatialGrid;
        // Room for `most` items, and a spare for the write after the last that is kept.
        void Open(std::size_t most) {
            if (inside_.size() < most + 1) {
                inside_.resize(most + 1);
                edge_.resize(most + 1);
            }
            insideCount_ = 0;
            edgeCount_ = 0;
        }
        void Keep(const Ints& ids, const Ints& inside, const Ints& edge) {
            int* const in = inside_.data();
            std::size_t n = insideCount_;
            for (std::uint32_t l = 0; l < kLanes; ++l) {
                in[n] = ids[l];
                n += static_cast<std::uint32_t>(inside[l]) & 1u;
            }
            insideCount_ = n;
            // Few items lie on the edge, so a block seldom has one: a branch all but always
            // taken the same way spares the writes.
            if (((edge[0] | edge[1]) | (edge[2] | edge[3])) == 0) {
                return;
            }
            int* const at = edge_.data();
            std::size_t m = edgeCount_;
            for (std::uint32_t l = 0; l < kLanes; ++l) {
                at[m] = ids[l];
                m += static_cast<std::uint32_t>(edge[l]) & 1u;
            }
            edgeCount_ = m;
        }

        std::vector<int> inside_;
        std::vector<int> edge_;
        std::size_t insideCount_ = 0;
        std::size_t edgeCount_ = 0;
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
    // slack leaves the items that just touch to the caller's exact test), each once: inside
    // those it surely meets (bounds wholly inside, or a round item clearly within reach), on
    // the edge the rest, for the exact test. Round items clearly out of reach are left out.
    void QuerySphere(const Vector3& center, float radius, const Filter& filter, Reached& out);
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
    // An item's id beside its box and tag, so that a query reads the entries alone.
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
        // Inline, as the queries start a tail block from it.
        Block() {
            constexpr float inf = std::numeric_limits<float>::infinity();
            lox = loy = loz = Floats{} + inf;
            hix = hiy = hiz = Floats{} - inf;
            ids = Ints{} - 1;
            layerBits = Ints{};
            triggers = Ints{};
            rounds = Ints{};
        }
        Entry Lane(std::uint32_t lane) const;
        void Set(std::uint32_t lane, const Entry& entry);
        void Clear(std::uint32_t lane);

        Floats lox, loy, loz, hix, hiy, hiz;
        Ints ids;
        Ints layerBits;
        Ints triggers;  // -1 for a trigger, else 0
        Ints rounds;    // -1 for a round item, else 0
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
    // The entries of the items everywhere: the first block inline, the rest beside.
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
    // modulo the bucket table's sides, so the rows of a column are buckets side by side. The
    // entries are kept in bucket order, a field to an array: those of bucket b lie at
    // [start[b], start[b + 1]), and the rows of a column a query reaches are one run of them.
    // Entries that came since the level was laid out follow, in a short tail every query
    // reads whole; those that went leave empty entries behind until then.
    struct Level {
        Level(float cellSize, int bucketCount);
        // Inline, as the queries ask it for every column and row they walk.
        int CellOf(float v) const {
            // Clamped so a huge or broken box cannot loop for ever or overflow.
            float f = v * inverseCell;
            if (!(f > -1.0e6f)) {  // NaN lands here too
                f = -1.0e6f;
            } else if (f > 1.0e6f) {
                f = 1.0e6f;
            }
            const int i = static_cast<int>(f);
            return f < static_cast<float>(i) ? i - 1 : i;
        }
        // The cells whose items can meet `bounds`: those under it and half a cell around.
        CellRange ReachOf(const Bounds& bounds) const {
            const Vector3 mn = bounds.min();
            const Vector3 mx = bounds.max();
            return {CellOf(mn.x - spill), CellOf(mn.z - spill), CellOf(mx.x + spill),
                    CellOf(mx.z + spill)};
        }
        // Whether each bucket of `range` stands for one cell of it only.
        bool Unwrapped(const CellRange& range) const {
            return range.width() <= columnMask + 1 && range.depth() <= rowMask + 1;
        }
        std::uint32_t BucketOf(int cx, int cz) const {
            const auto column = static_cast<std::uint32_t>(cx) & columnMask;
            const auto row = static_cast<std::uint32_t>(cz) & rowMask;
            return (column << rowBits) | row;
        }
        std::uint32_t sorted() const { return start.back(); }
        void Write(std::uint32_t at, const Entry& entry);
        // An entry inside out and on no layer, which nothing meets.
        void Empty(std::uint32_t at);
        // Room for `entries` and the block read past the last of them.
        void Reserve(std::uint32_t entries);
        void Swap(std::uint32_t a, std::uint32_t b);
        // The four entries from `at`, those at or past `end` emptied.
        Block Lanes(std::uint32_t at, std::uint32_t end) const;

        // Its items reach no further out of their cells than this: the widest one's half-width
        // and a hair, at most half a cell. It only grows until the level is laid out again.
        void Spill(const Box& box) {
            const float half = std::max(box.hi.x - box.lo.x, box.hi.z - box.lo.z) * 0.5f;
            spill = std::max(spill, std::min(cellSize * 0.5f, half + cellSize * 0.01f));
        }

        float cellSize;
        float inverseCell;
        float spill = 0.0f;
        std::uint32_t rowBits;
        std::uint32_t rowMask;
        std::uint32_t columnMask;
        std::vector<std::uint32_t> start;  // one more than the buckets
        std::uint32_t count = 0;           // entries, the tail's among them
        std::uint32_t holes = 0;           // empty entries among the sorted
        // Each a block longer than the entries, so that the last entries read four at a time.
        std::vector<float> lox, loy, loz, hix, hiy, hiz;
        std::vector<std::int32_t> ids, layerBits, triggers, rounds;
        // Too many entries came or went: the arrays are laid out again before the next query.
        bool stale = false;
    };
    static constexpr int kEverywhere = -1;
    struct Item {
        Box box;
        Tag tag;
        int level = 0;  // or kEverywhere
        int cx = 0;     // its cell on its level
        int cz = 0;
        std::uint32_t bucket = 0;  // its cell's bucket
        std::uint32_t slot = 0;    // its entry in its level's arrays, while they are not stale
        bool inTail = false;       // its entry is in the tail
        bool present = false;
    };
    // A move this many buckets away or fewer shifts the entries in between; a longer one lays
    // the level out again.
    static constexpr std::uint32_t kShiftReach = 256;
    // The longest tail, and the share of empty entries, before a level is laid out again.
    static constexpr std::uint32_t kTailMost = 16;
    static constexpr std::uint32_t kHolesPerEntry = 4;  // one in four

    void Place(Item& item, const Bounds& bounds) const;
    Entry EntryOf(int id) const { return {id, items_[id].tag, items_[id].box}; }
    void Link(int id);
    void Unlink(int id);
    // Carries an item's entry to the bucket of its new cell, bucket by bucket.
    void Shift(int id, std::uint32_t toBucket);
    // Puts an item's entry at the end of its level's tail, or has the level laid out again.
    void AppendToTail(int id);
    // Takes an item's entry out of its level's arrays, leaving an empty one where that keeps
    // the order.
    void TakeOut(int id);
    void SwapEntries(Level& level, std::uint32_t a, std::uint32_t b);
    // Lays out again the levels whose entries came or went.
    void Refresh() {
        if (stale_) {
            LayOut();
        }
    }
    void LayOut();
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
    // The same over the cells of `range` whose items can come within `reach` of (x, z).
    template <class F>
    void ForEachInDisc(Level& level, const CellRange& range, float x, float z, float reach, F& f);
    // The same over the cells of `level` that a sphere of `radius` swept from `from` to `to`
    // passes over.
    template <class F>
    void ForEachOnSweep(Level& level, const Vector3& from, const Vector3& to, float radius, F& f);

    // Each block of a run of entries from `begin` to `end`.
    template <class F>
    void ForEachInRun(const Level& level, std::uint32_t begin, std::uint32_t end, F& f);
    // Each block of rows `z0` to `z1` of column `cx`, each bucket once.
    template <class F>
    void ForEachInColumn(const Level& level, int cx, int z0, int z1, F& f);

    std::vector<Level> levels_;
    float narrowWidth_ = 0.0f;  // a query no wider is never wide
    std::vector<int> itemsOnLevel_;  // levels without items cost a query nothing
    Bucket everywhere_;
    std::vector<Item> items_;
    bool stale_ = false;  // some level is
    std::vector<std::uint32_t> next_;  // laying out: where each bucket's next entry goes
};

inline SpatialGrid::Block SpatialGrid::Level::Lanes(std::uint32_t at, std::uint32_t end) const {
    Block b;
    std::memcpy(&b.lox, &lox[at], sizeof b.lox);
    std::memcpy(&b.loy, &loy[at], sizeof b.loy);
    std::memcpy(&b.loz, &loz[at], sizeof b.loz);
    std::memcpy(&b.hix, &hix[at], sizeof b.hix);
    std::memcpy(&b.hiy, &hiy[at], sizeof b.hiy);
    std::memcpy(&b.hiz, &hiz[at], sizeof b.hiz);
    std::memcpy(&b.ids, &ids[at], sizeof b.ids);
    std::memcpy(&b.layerBits, &layerBits[at], sizeof b.layerBits);
    std::memcpy(&b.triggers, &triggers[at], sizeof b.triggers);
    std::memcpy(&b.rounds, &rounds[at], sizeof b.rounds);
    // Lanes past the run belong to the next cells, or to nothing: inside out and on no layer,
    // they meet nothing here.
    const Ints lane = Ints{0, 1, 2, 3} + static_cast<std::int32_t>(at);
    const Ints inRun = lane < static_cast<std::int32_t>(end);
    const Ints inf = (Ints)(Floats{} + std::numeric_limits<float>::infinity());
    b.lox = (Floats)(((Ints)b.lox & inRun) | (inf & ~inRun));
    b.hix = (Floats)(((Ints)b.hix & inRun) | ((inf | (Ints{} + INT32_MIN)) & ~inRun));
    b.layerBits &= inRun;
    return b;
}

template <class F>
void SpatialGrid::ForEachInRun(const Level& level, std::uint32_t begin, std::uint32_t end, F& f) {
    for (std::uint32_t at = begin; at < end; at += kLanes) {
        f(level.Lanes(at, end));
    }
}

template <class F>
void SpatialGrid::ForEachInColumn(const Level& level, int cx, int z0, int z1, F& f) {
    if (z0 > z1) {
        return;
    }
    const std::uint32_t first = level.BucketOf(cx, z0);
    const std::uint32_t last = level.BucketOf(cx, z1);
    if (first <= last) {
        ForEachInRun(level, level.start[first], level.start[last + 1], f);
        return;
    }
    // The rows wrap past the end of the column's buckets.
    const std::uint32_t column = first & ~level.rowMask;
    ForEachInRun(level, level.start[first], level.start[column + level.rowMask + 1], f);
    ForEachInRun(level, level.start[column], level.start[last + 1], f);
}

template <class F>
void SpatialGrid::ForEachInRange(Level& level, const CellRange& range, F& f) {
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        ForEachInColumn(level, cx, range.z0, range.z1, f);
    }
}

template <class F>
void SpatialGrid::ForEachInDisc(Level& level, const CellRange& range, float x, float z,
                                float reach, F& f) {
    // Cell c holds items over [c * cell - spill, (c + 1) * cell + spill]. Each column's rows
    // come from the disc's half-width there, a hair wider so that rounding never drops one:
    // row r is read when its items' reach [r * cell - spill, (r + 1) * cell + spill] meets it.
    const float cell = level.cellSize;
    const float half = level.spill;
    const float reachSqr = reach * reach;
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        const float lo = static_cast<float>(cx) * cell - half;
        const float dx = std::max({lo - x, x - (lo + cell + half + half), 0.0f});
        const float left = reachSqr - dx * dx;
        if (left < 0.0f) {
            continue;
        }
        const float across = std::sqrt(left) + 1e-3f;
        const int z0 = std::max(range.z0, level.CellOf(z - across - half - cell) + 1);
        const int z1 = std::min(range.z1, level.CellOf(z + across + half));
        ForEachInColumn(level, cx, z0, z1, f);
    }
}

template <class F>
void SpatialGrid::ForEachOnSweep(Level& level, const Vector3& from, const Vector3& to,
                                 float radius, F& f) {
    // A cell's items lie within the level's spill of it, so the sweep reaches them when its
    // middle passes within that and the radius.
    const float cell = level.cellSize;
    const float reach = radius + level.spill;
    const float xLo = std::min(from.x, to.x);
    const float xHi = std::max(from.x, to.x);
    const CellRange range{level.CellOf(xLo - reach),
                          level.CellOf(std::min(from.z, to.z) - reach),
                          level.CellOf(xHi + reach),
                          level.CellOf(std::max(from.z, to.z) + reach)};
    const float dx = to.x - from.x;
    if (range.count() <= 4 || !(std::fabs(dx) > 1e-9f)) {
        ForEachInRange(level, range, f);
        return;
    }
    // The cells along the sweep are no rectangle: each column takes the rows that the path
    // passes within `reach` of while it is within `reach` of the column.
    const float slope = (to.z - from.z) / dx;
    for (int cx = range.x0; cx <= range.x1; ++cx) {
        const float xa = std::max(static_cast<float>(cx) * cell - reach, xLo);
        const float xb = std::min(static_cast<float>(cx + 1) * cell + reach, xHi);
        if (xa > xb) {
            continue;
        }
        const float za = from.z + (xa - from.x) * slope;
        const float zb = from.z + (xb - from.x) * slope;
        ForEachInColumn(level, cx, std::max(range.z0, level.CellOf(std::min(za, zb) - reach)),
                        std::min(range.z1, level.CellOf(std::max(za, zb) + reach)), f);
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
    Refresh();
    if (Wide(bounds)) {
        ForEachItem(f);
        return;
    }
    everywhere_.ForEachBlock(f);
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        if (itemsOnLevel_[l] > 0) {
            Level& level = levels_[l];
            cells(level);
            ForEachInRun(level, level.sorted(), level.count, f);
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
                [&](Level& level) { ForEachInRange(level, level.ReachOf(bounds), report); });
}

}  // namespace sv
