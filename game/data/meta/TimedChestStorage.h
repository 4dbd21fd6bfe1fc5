#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/enums/TimedChestType.h"

namespace sv {

// One lobby chest slot; the unlock time counts local wall-clock seconds.
struct TimedChestStorage {
    TimedChestType Type = TimedChestType::None;
    std::int64_t UnlockTime = 0;

    bool operator==(const TimedChestStorage&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Type", Type);
        v("UnlockTime", UnlockTime);
    }
};

// The three lobby slots as saved: an emptied slot is a null entry.
using TimedChestSlots = std::vector<std::optional<TimedChestStorage>>;

}  // namespace sv
