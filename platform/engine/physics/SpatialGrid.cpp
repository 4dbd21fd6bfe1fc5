#include "platform/engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace sv {

SpatialGrid::SpatialGrid(float cellSize, int bucketCountPowerOfTwo)
    : cellSize_(cellSize),
      inverseCell_(1.0f / cellSize),
      bucketMask_(bucketCountPowerOfTwo - 1),
      buckets_(static_cast<std::size_t>(bucketCountPowerOfTwo)) {}

SpatialGrid::CellRange SpatialGrid::RangeOf(const Bounds& bounds) const {
    const Vector3 mn = bounds.min();
    const Vector3 mx = bounds.max();
    return {CellOf(mn.x), CellOf(mn.z), CellOf(mx.x), CellOf(mx.z)};
}

int SpatialGrid::CellOf(float v) const {
    // Clamped so a huge or broken box cannot loop for ever or overflow.
    float f = v * inverseCell_;
    if (!(f > -1.0e6f)) {  // NaN lands here too
        f = -1.0e6f;
    } else if (f > 1.0e6f) {
        f = 1.0e6f;
    }
    const int i = static_cast<int>(f);
    return f < static_cast<float>(i) ? i - 1 : i;
}

std::vector<int>& SpatialGrid::Bucket(int cx, int cz) {
    const auto h =
        static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cz) * 19349663u;
    return buckets_[h & static_cast<std::uint32_t>(bucketMask_)];
}

std::uint32_t SpatialGrid::NextStamp() {
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0u);
        stamp_ = 1;
    }
    return stamp_;
}

bool SpatialGrid::Contains(int id) const {
    return id >= 0 && id < static_cast<int>(items_.size()) && items_[id].present;
}

void SpatialGrid::Insert(int id, const Bounds& bounds) {
    if (id >= static_cast<int>(items_.size())) {
        items_.resize(static_cast<std::size_t>(id) + 1);
        stamps_.resize(items_.size(), 0u);
    }
    if (items_[id].present) {
        Update(id, bounds);
        return;
    }
    Item& item = items_[id];
    item.bounds = bounds;
    item.cells = RangeOf(bounds);
    item.large = item.cells.count() > kLargeCellCount;
    item.present = true;
    Link(id);
}

void SpatialGrid::Update(int id, const Bounds& bounds) {
    if (!Contains(id)) {
        Insert(id, bounds);
        return;
    }
    Item& item = items_[id];
    item.bounds = bounds;
    const CellRange cells = RangeOf(bounds);
    if (cells == item.cells) {
        return;
    }
    Unlink(id);
    item.cells = cells;
    item.large = cells.count() > kLargeCellCount;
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
    for (auto& bucket : buckets_) {
        bucket.clear();
    }
    items_.clear();
    large_.clear();
    stamps_.clear();
    stamp_ = 0;
}

void SpatialGrid::Link(int id) {
    const Item& item = items_[id];
    if (item.large) {
        large_.push_back(id);
        return;
    }
    for (int cx = item.cells.x0; cx <= item.cells.x1; ++cx) {
        for (int cz = item.cells.z0; cz <= item.cells.z1; ++cz) {
            auto& bucket = Bucket(cx, cz);
            // Two cells of one item can share a bucket; keep one entry.
            if (std::find(bucket.begin(), bucket.end(), id) == bucket.end()) {
                bucket.push_back(id);
            }
        }
    }
}

void SpatialGrid::Unlink(int id) {
    const Item& item = items_[id];
    auto drop = [id](std::vector<int>& list) {
        const auto at = std::find(list.begin(), list.end(), id);
        if (at != list.end()) {
            *at = list.back();
            list.pop_back();
        }
    };
    if (item.large) {
        drop(large_);
        return;
    }
    for (int cx = item.cells.x0; cx <= item.cells.x1; ++cx) {
        for (int cz = item.cells.z0; cz <= item.cells.z1; ++cz) {
            drop(Bucket(cx, cz));
        }
    }
}

}  // namespace sv
