#pragma once

#include <vector>

#include "game/data/meta/StatChange.h"

namespace sv {

// The net stat changes of an equip or unequip, at most one entry per stat.
struct StatTransaction {
    std::vector<StatChange> ChangedStats;

    static StatTransaction Empty() { return {}; }
};

}  // namespace sv
