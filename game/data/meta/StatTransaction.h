#pragma once

#include <vector>

#include "game/data/meta/StatChange.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// The net stat changes of an equip or unequip, at most one entry per stat.
struct StatTransaction {
    std::vector<StatChange> ChangedStats;

    static StatTransaction Empty() { return {}; }
};

// A value record: travels by value in signals and injection.
template <>
struct IsValueKind<StatTransaction> : std::true_type {};

}  // namespace sv
