#include "platform/engine/physics/SpatialGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <climits>
#include <cstring>
#include <limits>
#include <utility>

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
      start(static_cast<std::size_t>(bucketCount) + 1, 0u) {}

namespace {

// Writes an entry at `at` of whatever keeps entries a field to an array: a block's lanes or a
// level's arrays.
template <class Fields, class Entry>
void WriteEntry(Fields& fields, std::uint32_t at, const Entry& e) {
    fields.lox[at] = e.box.lo.x;
    fields.loy[at] = e.box.lo.y;
    fields.loz[at] = e.box.lo.z;
    fields.hix[at] = e.box.hi.x;
    fields.hiy[at] = e.box.hi.y;
    fields.hiz[at] = e.box.hi.z;
    fields.ids[at] = e.id;
    fields.layerBits[at] = static_cast<std::int32_t>(e.tag.layerBit);
    fields.triggers[at] = e.tag.trigger ? -1 : 0;
    fields.rounds[at] = e.tag.round ? -1 : 0;
}

}  // namespace

void SpatialGrid::Level::Write(std::uint32_t at, const Entry& e) {
    WriteEntry(*this, at, e);
}

void SpatialGrid::Level::Empty(std::uint32_t at) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    lox[at] = loy[at] = loz[at] = inf;
    hix[at] = hiy[at] = hiz[at] = -inf;
    ids[at] = -1;
    layerBits[at] = 0;
    triggers[at] = 0;
    rounds[at] = 0;
}

void SpatialGrid::Level::Reserve(std::uint32_t entries) {
    const std::size_t room = std::size_t{entries} + kLanes;
    if (lox.size() >= room) {
        return;
    }
    // Doubled, so that a tail growing one entry at a time costs little; new room is empty.
    const std::size_t grown = std::max(room, lox.size() * 2);
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (auto* field : {&lox, &loy, &loz}) {
        field->resize(grown, inf);
    }
    for (auto* field : {&hix, &hiy, &hiz}) {
        field->resize(grown, -inf);
    }
    ids.resize(grown, -1);
    layerBits.resize(grown, 0);
    triggers.resize(grown, 0);
    rounds.resize(grown, 0);
}

void SpatialGrid::Level::Swap(std::uint32_t a, std::uint32_t b) {
    std::swap(lox[a], lox[b]);
    std::swap(loy[a], loy[b]);
    std::swap(loz[a], loz[b]);
    std::swap(hix[a], hix[b]);
    std::swap(hiy[a], hiy[b]);
    std::swap(hiz[a], hiz[b]);
    std::swap(ids[a], ids[b]);
    std::swap(layerBits[a], layerBits[b]);
    std::swap(triggers[a], triggers[b]);
    std::swap(rounds[a], rounds[b]);
}

SpatialGrid::Entry SpatialGrid::Block::Lane(std::uint32_t lane) const {
    Entry e;
    e.id = ids[lane];
    e.tag = {static_cast<std::uint32_t>(layerBits[lane]), triggers[lane] != 0, rounds[lane] != 0};
    e.box.lo = {lox[lane], loy[lane], loz[lane]};
    e.box.hi = {hix[lane], hiy[lane], hiz[lane]};
    return e;
}

void SpatialGrid::Block::Set(std::uint32_t lane, const Entry& e) {
    WriteEntry(*this, lane, e);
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
            item.bucket = levels_[l].BucketOf(item.cx, item.cz);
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
    if (moved.level != item.level) {
        Unlink(id);
        item = moved;
        Link(id);
        return;
    }
    item.box = moved.box;
    item.tag = moved.tag;
    if (item.level == kEverywhere) {
        everywhere_.Put(EntryOf(id));
        return;
    }
    item.cx = moved.cx;
    item.cz = moved.cz;
    Level& level = levels_[item.level];
    level.Spill(item.box);
    const std::uint32_t from = item.bucket;
    item.bucket = moved.bucket;
    if (level.stale) {
        return;  // written where it goes when the level is laid out
    }
    if (!item.inTail && from != item.bucket) {
        const std::uint32_t apart = from < item.bucket ? item.bucket - from : from - item.bucket;
        if (apart > kShiftReach) {
            TakeOut(id);
            AppendToTail(id);
            return;
        }
        item.bucket = from;
        Shift(id, moved.bucket);
    }
    level.Write(item.slot, EntryOf(id));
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
        std::fill(level.start.begin(), level.start.end(), 0u);
        level.count = 0;
        level.holes = 0;
        level.spill = 0.0f;
        level.stale = false;
    }
    stale_ = false;
    itemsOnLevel_.assign(levels_.size(), 0);
    everywhere_.Clear();
    items_.clear();
}

void SpatialGrid::Link(int id) {
    const Item& item = items_[id];
    if (item.level == kEverywhere) {
        everywhere_.Put(EntryOf(id));
        return;
    }
    ++itemsOnLevel_[item.level];
    levels_[item.level].Spill(item.box);
    AppendToTail(id);
}

void SpatialGrid::Unlink(int id) {
    const Item& item = items_[id];
    if (item.level == kEverywhere) {
        everywhere_.Erase(id);
        return;
    }
    --itemsOnLevel_[item.level];
    TakeOut(id);
}

void SpatialGrid::AppendToTail(int id) {
    Item& item = items_[id];
    Level& level = levels_[item.level];
    if (level.stale || level.count - level.sorted() >= kTailMost) {
        level.stale = stale_ = true;
        return;
    }
    level.Reserve(level.count + 1);
    item.slot = level.count++;
    item.inTail = true;
    level.Write(item.slot, EntryOf(id));
}

void SpatialGrid::TakeOut(int id) {
    Item& item = items_[id];
    Level& level = levels_[item.level];
    if (level.stale) {
        return;
    }
    if (item.inTail) {
        // The last of the tail takes its place.
        const std::uint32_t last = level.count - 1;
        SwapEntries(level, item.slot, last);
        level.Empty(last);
        --level.count;
        item.inTail = false;
        return;
    }
    level.Empty(item.slot);
    if (++level.holes * kHolesPerEntry > level.sorted()) {
        level.stale = stale_ = true;
    }
}

void SpatialGrid::SwapEntries(Level& level, std::uint32_t a, std::uint32_t b) {
    if (a == b) {
        return;
    }
    level.Swap(a, b);
    // An empty entry has no item to tell.
    if (level.ids[a] >= 0) {
        items_[level.ids[a]].slot = a;
    }
    if (level.ids[b] >= 0) {
        items_[level.ids[b]].slot = b;
    }
}

void SpatialGrid::Shift(int id, std::uint32_t toBucket) {
    // Swapped with the last entry of its bucket, it becomes the first of the next one when that
    // bucket ends one sooner; and the other way round.
    Item& item = items_[id];
    Level& level = levels_[item.level];
    for (std::uint32_t b = item.bucket; b < toBucket; ++b) {
        SwapEntries(level, item.slot, level.start[b + 1] - 1);
        --level.start[b + 1];
    }
    for (std::uint32_t b = item.bucket; b > toBucket; --b) {
        SwapEntries(level, item.slot, level.start[b]);
        ++level.start[b];
    }
    item.bucket = toBucket;
}

void SpatialGrid::LayOut() {
    for (std::size_t l = 0; l < levels_.size(); ++l) {
        Level& level = levels_[l];
        if (!level.stale) {
            continue;
        }
        // Counted by bucket, then placed: each bucket's entries in the order of their ids.
        std::fill(level.start.begin(), level.start.end(), 0u);
        for (const Item& item : items_) {
            if (item.present && item.level == static_cast<int>(l)) {
                ++level.start[item.bucket + 1];
            }
        }
        for (std::size_t b = 1; b < level.start.size(); ++b) {
            level.start[b] += level.start[b - 1];
        }
        level.Reserve(level.sorted());
        // Whatever lay beyond the sorted entries before is emptied.
        for (std::uint32_t at = level.sorted(); at < level.count; ++at) {
            level.Empty(at);
        }
        next_.assign(level.start.begin(), level.start.end() - 1);
        level.spill = 0.0f;
        for (int id = 0; id < static_cast<int>(items_.size()); ++id) {
            Item& item = items_[id];
            if (item.present && item.level == static_cast<int>(l)) {
                item.slot = next_[item.bucket]++;
                item.inTail = false;
                level.Write(item.slot, EntryOf(id));
                level.Spill(item.box);
            }
        }
        level.count = level.sorted();
        level.holes = 0;
        level.stale = false;
    }
    stale_ = false;
}

}  // namespace sv
