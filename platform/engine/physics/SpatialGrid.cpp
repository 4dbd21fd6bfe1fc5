#include "platform/engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "platform/engine/math/Mathf.h"

namespace sv {

// A bucket count that is a power of two splits into columns and rows of powers of two.
SpatialGrid::Level::Level(float cellSize_, int bucketCount)
    : cellSize(cellSize_),
      inverseCell(1.0f / cellSize_),
      rowBits(static_cast<std::uint32_t>(std::countr_zero(static_cast<unsigned>(bucketCount))) /
              2u),
      rowMask((1u << rowBits) - 1u),
      columnMask((static_cast<std::uint32_t>(bucketCount) >> rowBits) - 1u),
      buckets(static_cast<std::size_t>(bucketCount)),
      occupied(static_cast<std::size_t>(bucketCount), 0) {}

int SpatialGrid::Level::CellOf(float v) const {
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

SpatialGrid::CellRange SpatialGrid::Level::ReachOf(const Bounds& bounds) const {
    const Vector3 mn = bounds.min();
    const Vector3 mx = bounds.max();
    const float half = cellSize * 0.5f;
    return {CellOf(mn.x - half), CellOf(mn.z - half), CellOf(mx.x + half), CellOf(mx.z + half)};
}

SpatialGrid::Block::Block() {
    constexpr float inf = std::numeric_limits<float>::infinity();
    lox = loy = loz = Floats{} + inf;
    hix = hiy = hiz = Floats{} - inf;
    ids = Ints{} - 1;
    layerBits = Ints{};
    triggers = Ints{};
}

SpatialGrid::Entry SpatialGrid::Block::Lane(std::uint32_t lane) const {
    Entry e;
    e.id = ids[lane];
    e.tag = {static_cast<std::uint32_t>(layerBits[lane]), triggers[lane] != 0};
    e.box.lo = {lox[lane], loy[lane], loz[lane]};
    e.box.hi = {hix[lane], hiy[lane], hiz[lane]};
    return e;
}

void SpatialGrid::Block::Set(std::uint32_t lane, const Entry& e) {
    ids[lane] = e.id;
    layerBits[lane] = static_cast<std::int32_t>(e.tag.layerBit);
    triggers[lane] = e.tag.trigger ? -1 : 0;
    lox[lane] = e.box.lo.x;
    loy[lane] = e.box.lo.y;
    loz[lane] = e.box.lo.z;
    hix[lane] = e.box.hi.x;
    hiy[lane] = e.box.hi.y;
    hiz[lane] = e.box.hi.z;
}

void SpatialGrid::Block::Clear(std::uint32_t lane) {
    Set(lane, Block().Lane(lane));
}

std::uint32_t SpatialGrid::Bucket::Find(int id) {
    std::uint32_t i = 0;
    while (i < count_ && BlockOf(i).ids[i % kLanes] != id) {
        ++i;
    }
    return i;
}

void SpatialGrid::Bucket::Put(const Entry& entry) {
    const std::uint32_t at = Find(entry.id);
    if (at == count_) {
        if (at >= kLanes && at % kLanes == 0) {
            rest_.emplace_back();
        }
        ++count_;
    }
    BlockOf(at).Set(at % kLanes, entry);
}

void SpatialGrid::Bucket::Erase(int id) {
    const std::uint32_t at = Find(id);
    if (at == count_) {
        return;
    }
    const std::uint32_t last = --count_;
    if (at != last) {
        BlockOf(at).Set(at % kLanes, BlockOf(last).Lane(last % kLanes));
    }
    BlockOf(last).Clear(last % kLanes);
    if (last >= kLanes && last % kLanes == 0) {
        rest_.pop_back();
    }
}

void SpatialGrid::Bucket::Clear() {
    count_ = 0;
    first_ = Block();
    rest_.clear();
}

SpatialGrid::SpatialGrid(float cellSize, int bucketCountPowerOfTwo) {
    // Wider cells hold fewer items: each level up has a table a quarter the size, down to 256.
    int buckets = bucketCountPowerOfTwo;
    for (int l = 0; l < kLevelCount; ++l) {
        levels_.emplace_back(cellSize, buckets);
        cellSize *= 2.0f;
        buckets = std::max(buckets / 4, std::min(buckets, 256));
    }
    itemsOnLevel_.assign(levels_.size(), 0);
    // A query this wide covers at most its width over the cell, plus one cell of reach and
    // one of rounding, on each level: within each table's sides and the wide query's count.
    narrowWidth_ = Mathf::Infinity;
    for (const Level& level : levels_) {
        const auto side = std::min({level.rowMask + 1u, level.columnMask + 1u, 32u});
        narrowWidth_ = std::min(narrowWidth_, (static_cast<float>(side) - 2.0f) * level.cellSize);
    }
}

bool SpatialGrid::Contains(int id) const {
    return id >= 0 && id < static_cast<int>(items_.size()) && items_[id].present;
}

bool SpatialGrid::Wide(const Bounds& bounds) const {
    // Most queries are far narrower than any table: the check below runs for the rest only.
    const Vector3 size = bounds.size();
    if (std::max(size.x, size.z) <= narrowWidth_) {
        return false;
    }
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        const CellRange range = levels_[l].ReachOf(bounds);
        if (itemsOnLevel_[l] > 0 &&
            (range.count() > kWideQueryCells || !levels_[l].Unwrapped(range))) {
            return true;
        }
    }
    return false;
}

void SpatialGrid::Place(Item& item, const Bounds& bounds) const {
    item.box = Box(bounds);
    // A hair narrower than a cell, so that rounding cannot carry an item past half a cell
    // from its own. A broken (NaN) size goes everywhere, where it meets nothing.
    const Vector3 size = bounds.size();
    const float width = std::max(size.x, size.z);
    item.level = kEverywhere;
    for (int l = 0; l < static_cast<int>(levels_.size()); ++l) {
        if (width <= levels_[l].cellSize * 0.99f) {
            item.level = l;
            item.cx = levels_[l].CellOf(bounds.center.x);
            item.cz = levels_[l].CellOf(bounds.center.z);
            return;
        }
    }
}

void SpatialGrid::Insert(int id, const Bounds& bounds) {
    Insert(id, bounds, Tag{});
}

void SpatialGrid::Update(int id, const Bounds& bounds) {
    Update(id, bounds, Tag{});
}

void SpatialGrid::Insert(int id, const Bounds& bounds, const Tag& tag) {
    if (id >= static_cast<int>(items_.size())) {
        items_.resize(static_cast<std::size_t>(id) + 1);
    }
    if (items_[id].present) {
        Update(id, bounds, tag);
        return;
    }
    Item& item = items_[id];
    Place(item, bounds);
    item.tag = tag;
    item.present = true;
    Link(id);
}

void SpatialGrid::Update(int id, const Bounds& bounds, const Tag& tag) {
    if (!Contains(id)) {
        Insert(id, bounds, tag);
        return;
    }
    Item moved = items_[id];
    Place(moved, bounds);
    moved.tag = tag;
    Item& item = items_[id];
    if (moved.level == item.level && moved.cx == item.cx && moved.cz == item.cz) {
        item.box = moved.box;
        item.tag = moved.tag;
        BucketOf(item).Put(EntryOf(id));
        return;
    }
    Unlink(id);
    item = moved;
    Link(id);
}

void SpatialGrid::Remove(int id) {
    if (!Contains(id)) {
        return;
    }
    Unlink(id);
    items_[id].present = false;
}

void SpatialGrid::Clear() {
    for (Level& level : levels_) {
        for (Bucket& bucket : level.buckets) {
            bucket.Clear();
        }
        std::fill(level.occupied.begin(), level.occupied.end(), 0);
    }
    itemsOnLevel_.assign(levels_.size(), 0);
    everywhere_.Clear();
    items_.clear();
}

SpatialGrid::Bucket& SpatialGrid::BucketOf(const Item& item) {
    return item.level == kEverywhere ? everywhere_
                                     : levels_[item.level].BucketOf(item.cx, item.cz);
}

void SpatialGrid::Link(int id) {
    const Item& item = items_[id];
    BucketOf(item).Put(EntryOf(id));
    if (item.level != kEverywhere) {
        ++itemsOnLevel_[item.level];
        Level& level = levels_[item.level];
        level.occupied[level.IndexOf(item.cx, item.cz)] = 1;
    }
}

void SpatialGrid::Unlink(int id) {
    const Item& item = items_[id];
    Bucket& bucket = BucketOf(item);
    bucket.Erase(id);
    if (item.level != kEverywhere) {
        --itemsOnLevel_[item.level];
        Level& level = levels_[item.level];
        level.occupied[level.IndexOf(item.cx, item.cz)] = bucket.empty() ? 0 : 1;
    }
}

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
                [&](Level& level) { ForEachOccupied(level, level.ReachOf(bounds), keep); });
}

void SpatialGrid::QuerySphere(const Vector3& center, float radius, const Filter& filter,
                              Gathered& out) {
    out.Open(items_.size());
    const float reach = radius * (1.0f + 1e-4f) + 1e-4f;
    const Bounds bounds(center, Vector3{reach, reach, reach} * 2.0f);
    const float reachSqr = reach * reach;
    // Short of the radius by a hair, so that rounding in an item's bounds cannot matter.
    const float inner = radius * (1.0f - 1e-4f);
    const float innerSqr = inner * inner;
    const LaneFilter takes(filter);
    // The mark of an edge item, as the bits of its float.
    const Ints edgeBits = (Ints)(Floats{} + kEdge);
    // Within the reach of the centre means within the sphere's box too.
    auto keep = [&, center, reachSqr, innerSqr, takes, edgeBits](const Block& b) {
        // From the centre to the nearest point of each box, by clamping the centre into it,
        // and to the farthest corner.
        const Floats cx = Floats{} + center.x;
        const Floats cy = Floats{} + center.y;
        const Floats cz = Floats{} + center.z;
        const Floats nx = cx - Min(Max(cx, b.lox), b.hix);
        const Floats ny = cy - Min(Max(cy, b.loy), b.hiy);
        const Floats nz = cz - Min(Max(cz, b.loz), b.hiz);
        const Floats fx = Max(cx - b.lox, b.hix - cx);
        const Floats fy = Max(cy - b.loy, b.hiy - cy);
        const Floats fz = Max(cz - b.loz, b.hiz - cz);
        const Ints near = (nx * nx + ny * ny + nz * nz <= reachSqr) & takes(b);
        const Ints beyond = fx * fx + fy * fy + fz * fz > innerSqr;
        out.Keep(b.ids, (Floats)(beyond & edgeBits), near);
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
    bounds.SetMinMax(Vector3::Min(from, to) - r, Vector3::Max(from, to) + r);
    // The slab test of the segment against each box grown by the radius. An axis the sweep
    // runs along gets a huge but finite inverse, so that a box beside the path gives distances
    // far out of reach and one across it an interval around zero, never a NaN.
    Vector3 inverse;
    for (int i = 0; i < 3; ++i) {
        inverse[i] = std::fabs(direction[i]) < 1e-12f ? 1e30f : 1.0f / direction[i];
    }
    const LaneFilter takes(filter);
    auto keep = [&, from, inverse, radius, reach, takes](const Block& b) {
        const Floats ax = (b.lox - radius - from.x) * inverse.x;
        const Floats bx = (b.hix + radius - from.x) * inverse.x;
        const Floats ay = (b.loy - radius - from.y) * inverse.y;
        const Floats by = (b.hiy + radius - from.y) * inverse.y;
        const Floats az = (b.loz - radius - from.z) * inverse.z;
        const Floats bz = (b.hiz + radius - from.z) * inverse.z;
        const Floats enter = Max(Max(Min(ax, bx), Min(ay, by)), Max(Min(az, bz), Floats{}));
        const Floats leave = Min(Min(Max(ax, bx), Max(ay, by)), Min(Max(az, bz), Floats{} + reach));
        out.Keep(b.ids, enter, (enter <= leave) & takes(b));
    };
    ForEachNear(bounds, keep,
                [&](Level& level) { ForEachOnSweep(level, from, to, radius, keep); });
}

}  // namespace sv
