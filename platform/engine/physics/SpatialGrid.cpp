#include "platform/engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>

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
      buckets(static_cast<std::size_t>(bucketCount)) {}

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

std::uint32_t SpatialGrid::Bucket::Find(int id) {
    std::uint32_t i = 0;
    while (i < count_ && At(i).id != id) {
        ++i;
    }
    return i;
}

void SpatialGrid::Bucket::Put(const Entry& entry) {
    const std::uint32_t at = Find(entry.id);
    if (at < count_) {
        At(at) = entry;
        return;
    }
    if (count_ < kInline) {
        first_[count_] = entry;
    } else {
        rest_.push_back(entry);
    }
    ++count_;
}

void SpatialGrid::Bucket::Erase(int id) {
    const std::uint32_t at = Find(id);
    if (at == count_) {
        return;
    }
    --count_;
    At(at) = At(count_);
    if (count_ >= kInline) {
        rest_.pop_back();
    }
}

void SpatialGrid::Bucket::Clear() {
    count_ = 0;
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
        if (item.level != kEverywhere) {
            levels_[item.level].BucketOf(item.cx, item.cz).Put(EntryOf(id));
        }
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
    }
    itemsOnLevel_.assign(levels_.size(), 0);
    everywhere_.clear();
    items_.clear();
}

void SpatialGrid::Link(int id) {
    const Item& item = items_[id];
    if (item.level == kEverywhere) {
        everywhere_.push_back(id);
        return;
    }
    levels_[item.level].BucketOf(item.cx, item.cz).Put(EntryOf(id));
    ++itemsOnLevel_[item.level];
}

void SpatialGrid::Unlink(int id) {
    const Item& item = items_[id];
    if (item.level == kEverywhere) {
        std::erase(everywhere_, id);
        return;
    }
    levels_[item.level].BucketOf(item.cx, item.cz).Erase(id);
    --itemsOnLevel_[item.level];
}

void SpatialGrid::QuerySphere(const Vector3& center, float radius, const Filter& filter,
                              Gathered& inside, Gathered& edge) {
    inside.Open(items_.size());
    edge.Open(items_.size());
    const float reach = radius * (1.0f + 1e-4f) + 1e-4f;
    const Bounds bounds(center, Vector3{reach, reach, reach} * 2.0f);
    const float reachSqr = reach * reach;
    // Short of the radius by a hair, so that rounding in an item's bounds cannot matter.
    const float inner = radius * (1.0f - 1e-4f);
    const float innerSqr = inner * inner;
    // Within the reach of the centre means within the sphere's box too.
    ForEachNear(bounds, [&, center, reachSqr, innerSqr, filter](const Entry& e) {
        const bool near = (e.box.SqrDistance(center) <= reachSqr) & filter.Takes(e.tag);
        const bool within = e.box.SqrFarthest(center) <= innerSqr;
        inside.Keep(e.id, 0.0f, near & within);
        edge.Keep(e.id, 0.0f, near & !within);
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
    auto keep = [&, from, inverse, r, reach, filter](const Entry& e) {
        const Vector3 a = Vector3::Scale(e.box.lo - r - from, inverse);
        const Vector3 b = Vector3::Scale(e.box.hi + r - from, inverse);
        const float enter = std::max({std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z),
                                      0.0f});
        const float leave = std::min({std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z),
                                      reach});
        out.Keep(e.id, enter, (enter <= leave) & filter.Takes(e.tag));
    };
    if (Wide(bounds)) {
        ForEachNear(bounds, keep);
        return;
    }
    for (const int id : everywhere_) {
        keep(EntryOf(id));
    }
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        if (itemsOnLevel_[l] > 0) {
            ForEachOnSweep(levels_[l], from, to, radius, keep);
        }
    }
}

}  // namespace sv
