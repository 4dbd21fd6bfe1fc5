/*
 * Pairs a handle to each unit with the token its OnDead returned, so that exactly this listener
 * can be taken off later without touching others on the same unit.
 */
#include "game/gameplay/combat/DeathSubscriptions.h"

#include <algorithm>

namespace sv {

void DeathSubscriptions::Add(BaseUnitMono& unit, Listener listener) {
    // A second listener for the same living unit is dropped, not swapped in.
    if (Contains(unit)) {
        return;
    }
    const int token = unit.OnDead.Add(std::move(listener));
    entries_.push_back({UnitHandle<BaseUnitMono>(&unit), token});
}

void DeathSubscriptions::Remove(const BaseUnitMono& unit) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&unit](const Entry& e) { return e.unit.Is(&unit); });
    if (found != entries_.end()) {
        Unsubscribe(*found);
        entries_.erase(found);
    }
}

void DeathSubscriptions::Clear() {
    // Unsubscribe leaves entries_ as it is, so the loop stays valid and the list is emptied
    // afterwards.
    for (const Entry& entry : entries_) {
        Unsubscribe(entry);
    }
    entries_.clear();
}

bool DeathSubscriptions::Contains(const BaseUnitMono& unit) const {
    // An entry counts just while its handle still resolves, so a stale one does not keep Add from
    // listening again.
    return std::any_of(entries_.begin(), entries_.end(),
                       [&unit](const Entry& e) { return e.unit.Is(&unit) && e.unit.get(); });
}

void DeathSubscriptions::Unsubscribe(const Entry& entry) {
    // A unit pooled since lost its listeners with its life.
    if (BaseUnitMono* unit = entry.unit.get()) {
        unit->OnDead.Remove(entry.token);
    }
}

}  // namespace sv
