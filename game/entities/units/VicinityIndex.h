#pragma once

#include <climits>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

class BaseEntityMono;
class BaseUnitMono;
class CombatUnit;

// The units that stand in any combat unit's vicinity, binned on the ground by where they stood
// at the frame's first search, so that a search for targets reads the cells around it instead
// of every unit of the other side. A unit is held once however many vicinities hold it and
// leaves when the last one lets it go. One per process; it empties itself as vicinities go.
// Outside the frame loop (a test moving units by hand) every search bins again, so that the
// answer is exact wherever the units were put.
class VicinityIndex {
public:
    static constexpr float kCellSize = 8.0f;
    // How far a unit may walk after the frame's first search and still be found where it is.
    static constexpr float kSlack = 2.0f;

    static VicinityIndex& Get();

    void Hold(const Ref<BaseEntityMono>& entity);
    void Release(const Ref<BaseEntityMono>& entity);
    // A unit was put somewhere new (taken from its pool, placed from its record): the next
    // search bins again.
    void MarkStale() { stale_ = true; }

    // What the binning saw of a unit, read without touching the unit: its side, whether it
    // flies, and where it stood (at most kSlack from where it stands now, in the frame).
    struct Seen {
        static constexpr std::int32_t kNoTeam = INT32_MIN;  // no record bound

        std::int32_t team = kNoTeam;
        bool helicopter = false;
        float x = 0.0f;
        float z = 0.0f;

        float GroundSqrDistanceTo(const Vector3& p) const {
            const float dx = x - p.x;
            const float dz = z - p.z;
            return dx * dx + dz * dz;
        }
    };

    // Calls `visit(unit, combat, identity)` for every live unit held that may stand within
    // `radius` of `center` on the ground, or within `flyingRadius` for a helicopter (a few
    // beyond either too), each once, in no promised order: `combat` is the unit as one that
    // fights (null when it does not) and `identity` its handle, as Ref::identity gives it.
    // `skipSeen(seen)`, then `skip(unit)`, are asked first, so that cheap tests pass over a
    // unit before the visit; the first reads no unit at all.
    template <class SkipSeen, class Skip, class Visit>
    void ForEachNear(const Vector3& center, float radius, float flyingRadius, SkipSeen&& skipSeen,
                     Skip&& skip, Visit&& visit) {
        Refresh();
        const float reach = radius + kSlack;
        const float reachSqr = reach * reach;
        auto offer = [&](const Binned& b) {
            if (skipSeen(b.seen)) {
                return;
            }
            const Entry& e = entries_[b.id];
            if (e.unit != nullptr && e.entity && !skip(*e.unit)) {
                visit(*e.unit, e.combat, e.entity.identity());
            }
        };
        const int x0 = CellOf(center.x - reach);
        const int x1 = CellOf(center.x + reach);
        const int z0 = CellOf(center.z - reach);
        const int z1 = CellOf(center.z + reach);
        for (int x = x0; x <= x1; ++x) {
            for (int z = z0; z <= z1; ++z) {
                const std::uint32_t bucket = BucketOf(x, z);
                for (int at = bucketStart_[bucket]; at < bucketStart_[bucket + 1]; ++at) {
                    const Binned& b = binned_[static_cast<std::size_t>(at)];
                    if (b.cellX == x && b.cellZ == z &&
                        b.seen.GroundSqrDistanceTo(center) <= reachSqr) {
                        offer(b);
                    }
                }
            }
        }
        // Helicopters beyond the plain reach, from their own short list.
        if (flyingRadius > radius) {
            const float flyingReach = flyingRadius + kSlack;
            for (const int at : flyingAt_) {
                const Binned& b = binned_[static_cast<std::size_t>(at)];
                const float distanceSqr = b.seen.GroundSqrDistanceTo(center);
                if (distanceSqr > reachSqr && distanceSqr <= flyingReach * flyingReach) {
                    offer(b);
                }
            }
        }
        // Taken in since the binning: each is read.
        for (const int id : pending_) {
            const Entry& e = entries_[id];
            if (e.unit != nullptr && e.entity && !skipSeen(SeenNow(*e.unit)) && !skip(*e.unit)) {
                visit(*e.unit, e.combat, e.entity.identity());
            }
        }
    }

    // Units held, live or not (for tests).
    std::size_t size() const { return slotOf_.size(); }

private:
    static constexpr std::uint32_t kBuckets = 1024;
    static constexpr std::size_t kMaxPending = 64;

    struct Entry {
        Ref<BaseEntityMono> entity;  // null once let go
        // The entity as a unit and as one that fights, found once when it comes in; null when
        // it is none.
        BaseUnitMono* unit = nullptr;
        const CombatUnit* combat = nullptr;
        int holds = 0;
    };
    // A live unit as binned, laid out bucket after bucket so that a search reads its cells in
    // one run.
    struct Binned {
        Seen seen;
        int cellX = 0;
        int cellZ = 0;
        int id = 0;  // in entries_
    };

    VicinityIndex() = default;
    static int CellOf(float v) { return static_cast<int>(std::floor(v / kCellSize)); }
    static std::uint32_t BucketOf(int x, int z) {
        return (static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(z) * 19349663u) &
               (kBuckets - 1);
    }
    // Bins every live unit again once a frame, or when many came in since.
    void Refresh() {
        if (stale_ || !inFrame_ || pending_.size() > kMaxPending) {
            Bin();
        }
    }
    void Bin();
    static Seen SeenNow(const BaseUnitMono& unit);

    std::unordered_map<const ObjectHandle*, int> slotOf_;
    std::vector<Entry> entries_;
    std::vector<int> freeSlots_;
    std::vector<int> pending_;
    std::vector<int> released_;  // let go since the binning; their slots free at the next one
    std::vector<int> bucketStart_ = std::vector<int>(kBuckets + 1, 0);
    std::vector<Binned> binned_;
    std::vector<Binned> live_;  // the binning's scratch, in entry order
    std::vector<int> flyingAt_;  // helicopters' places in binned_
    std::vector<int> fill_;
    bool stale_ = true;
    bool inFrame_ = false;
};

}  // namespace sv
