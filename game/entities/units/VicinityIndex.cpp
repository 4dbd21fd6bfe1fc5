/*
 * Keeps a counted set of units and sorts them by ground cell into one flat array, using a counting
 * sort over hashed buckets. Hold and Release only edit the entries and queue slots as pending or
 * released; Bin, reached through a search's refresh, reads positions and rebuilds the arrays.
 * Between two binnings an entry's index has to keep meaning the same unit, because the binned
 * records and the pending list refer to entries by index.
 */
#include "game/entities/units/VicinityIndex.h"

#include "game/entities/units/CombatUnit.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Transform.h"

namespace sv {

VicinityIndex& VicinityIndex::Get() {
    // Never destroyed, so that units torn down at exit still find it.
    static VicinityIndex* const index = [] {
        auto* made = new VicinityIndex();
        PlayerLoop::AddSystem(
            FramePhase::FrameStart, LoopOrder::Input - 1, "vicinity index",
            [made] {
                made->inFrame_ = true;
                made->stale_ = true;
            },
            [made] { made->stale_ = true; });
        PlayerLoop::AddSystem(FramePhase::Render, LoopOrder::Destroy + 1, "vicinity index end",
                              [made] { made->inFrame_ = false; });
        return made;
    }();
    return *index;
}

void VicinityIndex::Hold(const Ref<BaseEntityMono>& entity) {
    // The 0 is a placeholder for a newcomer; its real slot is written below, and the map is not
    // touched in between, so the iterator stays valid.
    const auto [it, added] = slotOf_.try_emplace(entity.identity(), 0);
    if (!added) {
        ++entries_[it->second].holds;
        return;
    }
    int id = 0;
    if (!freeSlots_.empty()) {
        id = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        id = static_cast<int>(entries_.size());
        entries_.emplace_back();
    }
    it->second = id;
    // Taken only after the vector may have grown, since growth would leave an earlier reference
    // dangling.
    Entry& e = entries_[id];
    e.entity = entity;
    e.unit = dynamic_cast<BaseUnitMono*>(entity.get());
    e.combat = dynamic_cast<const CombatUnit*>(e.unit);
    e.holds = 1;
    pending_.push_back(id);
}

void VicinityIndex::Release(const Ref<BaseEntityMono>& entity) {
    const auto it = slotOf_.find(entity.identity());
    if (it == slotOf_.end()) {
        return;
    }
    Entry& e = entries_[it->second];
    if (--e.holds > 0) {
        return;
    }
    // Searches skip it until the next binning frees its slot.
    e.entity = Ref<BaseEntityMono>();
    e.unit = nullptr;
    e.combat = nullptr;
    // Reusing the slot at once would let an old binned record, or an index still pending, lead to
    // a different unit.
    released_.push_back(it->second);
    slotOf_.erase(it);
}

VicinityIndex::Seen VicinityIndex::SeenNow(const BaseUnitMono& unit) {
    const Vector3 at = unit.transform()->position();
    Seen seen;
    seen.x = at.x;
    seen.z = at.z;
    if (const auto& vo = unit.unitVo()) {
        seen.team = vo->team;
        seen.helicopter = vo->unitType == UnitType::HELICOPTER;
    }
    return seen;
}

void VicinityIndex::Bin() {
    stale_ = false;
    // The walk below covers every entry, so a pending unit left here would be visited twice.
    pending_.clear();
    for (const int id : released_) {
        freeSlots_.push_back(id);
    }
    released_.clear();
    // Counted into their buckets, then laid out bucket after bucket.
    std::fill(bucketStart_.begin(), bucketStart_.end(), 0);
    live_.clear();
    for (int id = 0; id < static_cast<int>(entries_.size()); ++id) {
        const Entry& e = entries_[id];
        if (e.unit == nullptr || !e.entity) {
            continue;
        }
        Binned b;
        b.seen = SeenNow(*e.unit);
        b.cellX = CellOf(b.seen.x);
        b.cellZ = CellOf(b.seen.z);
        b.id = id;
        live_.push_back(b);
        // Counting one place ahead makes the running sum yield start offsets: counts of 2, 0 and 3
        // become starts 0, 2, 2 and 5.
        ++bucketStart_[BucketOf(b.cellX, b.cellZ) + 1];
    }
    for (std::uint32_t b = 0; b < kBuckets; ++b) {
        bucketStart_[b + 1] += bucketStart_[b];
    }
    binned_.resize(live_.size());
    std::vector<int>& fill = fill_;
    // Write cursors are a copy, because searches still need the untouched starts as bucket bounds.
    fill.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    flyingAt_.clear();
    for (const Binned& b : live_) {
        const int at = fill[BucketOf(b.cellX, b.cellZ)]++;
        binned_[static_cast<std::size_t>(at)] = b;
        if (b.seen.helicopter) {
            flyingAt_.push_back(at);
        }
    }
}

}  // namespace sv
