#include "platform/engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace sv {

SpatialGrid::Level::Level(float cellSize_, int bucketCount)
    : cellSize(cellSize_),
      inverseCell(1.0f / cellSize_),
      bucketMask(static_cast<std::uint32_t>(bucketCount - 1)),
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

SpatialGrid::CellRange SpatialGrid::Level::RangeOf(const Bounds& bounds) const {
    const Vector3 mn = bounds.min();
    const Vector3 mx = bounds.max();
    return {CellOf(mn.x), CellOf(mn.z), CellOf(mx.x), CellOf(mx.z)};
}

std::vector<SpatialGrid::Entry>& SpatialGrid::Level::Bucket(int cx, int cz) {
    const auto h =
        static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cz) * 19349663u;
    return buckets[h & bucketMask];
}

SpatialGrid::SpatialGrid(float cellSize, int bucketCountPowerOfTwo)
    : fine_(cellSize, bucketCountPowerOfTwo),
      coarse_(cellSize * kCoarseFactor, kCoarseBuckets) {}

std::uint32_t SpatialGrid::NextStamp() {
    if (++stamp_ == 0) {
        for (Item& item : items_) {
            item.stamp = 0;
        }
        stamp_ = 1;
    }
    return stamp_;
}

bool SpatialGrid::Contains(int id) const {
    return id >= 0 && id < static_cast<int>(items_.size()) && items_[id].present;
}

void SpatialGrid::Place(Item& item, const Bounds& bounds) {
    item.box = Box(bounds);
    item.tier = Tier::Fine;
    item.cells = fine_.RangeOf(bounds);
    if (item.cells.count() > kLargeCellCount) {
        item.tier = Tier::Coarse;
        item.cells = coarse_.RangeOf(bounds);
        if (item.cells.count() > kLargeCellCount) {
            item.tier = Tier::Everywhere;
        }
    }
}

void SpatialGrid::Insert(int id, const Bounds& bounds) {
    if (id >= static_cast<int>(items_.size())) {
        items_.resize(static_cast<std::size_t>(id) + 1);
    }
    if (items_[id].present) {
        Update(id, bounds);
        return;
    }
    Item& item = items_[id];
    Place(item, bounds);
    item.present = true;
    Link(id);
}

void SpatialGrid::Update(int id, const Bounds& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    Item moved = items_[id];
    Place(moved, bounds);
    if (moved.tier == items_[id].tier && moved.cells == items_[id].cells) {
        items_[id].box = moved.box;
        Link(id);  // the same buckets, with the new box
        return;
    }
    Unlink(id);
    items_[id] = moved;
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
    for (auto* level : {&fine_, &coarse_}) {
        for (auto& bucket : level->buckets) {
            bucket.clear();
        }
    }
    everywhere_.clear();
    items_.clear();
    stamp_ = 0;
}

void SpatialGrid::Link(int id) {
    const Item& item = items_[id];
    if (item.tier == Tier::Everywhere) {
        everywhere_.push_back(id);
        return;
    }
    Level& level = item.tier == Tier::Fine ? fine_ : coarse_;
    const Entry entry{id, item.cells.x0, item.cells.z0, item.box};
    for (int cx = item.cells.x0; cx <= item.cells.x1; ++cx) {
        for (int cz = item.cells.z0; cz <= item.cells.z1; ++cz) {
            auto& bucket = level.Bucket(cx, cz);
            // Two cells of one item can share a bucket; keep one entry.
            const auto at = std::find_if(bucket.begin(), bucket.end(),
                                         [id](const Entry& e) { return e.id == id; });
            if (at != bucket.end()) {
                *at = entry;
            } else {
                bucket.push_back(entry);
            }
        }
    }
}

void SpatialGrid::Unlink(int id) {
    const Item& item = items_[id];
    if (item.tier == Tier::Everywhere) {
        std::erase(everywhere_, id);
        return;
    }
    Level& level = item.tier == Tier::Fine ? fine_ : coarse_;
    for (int cx = item.cells.x0; cx <= item.cells.x1; ++cx) {
        for (int cz = item.cells.z0; cz <= item.cells.z1; ++cz) {
            auto& bucket = level.Bucket(cx, cz);
            const auto at = std::find_if(bucket.begin(), bucket.end(),
                                         [id](const Entry& e) { return e.id == id; });
            if (at != bucket.end()) {
                *at = bucket.back();
                bucket.pop_back();
            }
        }
    }
}

}  // namespace sv
