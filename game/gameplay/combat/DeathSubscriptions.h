#pragma once

#include <functional>
#include <vector>

#include "game/entities/units/BaseUnitMono.h"
#include "game/gameplay/combat/UnitHandle.h"

namespace sv {

// A command's listeners on the deaths of pooled units. Each is held by a handle, so letting
// go never touches a unit the pool has handed out since; whatever is still held goes with
// the owner.
class DeathSubscriptions {
public:
    using Listener = std::function<void(BaseEntityMono&)>;

    DeathSubscriptions() = default;
    DeathSubscriptions(const DeathSubscriptions&) = delete;
    DeathSubscriptions& operator=(const DeathSubscriptions&) = delete;
    ~DeathSubscriptions() { Clear(); }

    // One listener per unit: a unit already listened to keeps its first.
    void Add(BaseUnitMono& unit, Listener listener);
    void Remove(const BaseUnitMono& unit);
    void Clear();
    bool Contains(const BaseUnitMono& unit) const;
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        UnitHandle<BaseUnitMono> unit;
        int token = 0;
    };
    static void Unsubscribe(const Entry& entry);

    std::vector<Entry> entries_;
};

}  // namespace sv
