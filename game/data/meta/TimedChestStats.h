/*
 * Counts opened chests by type for one open place. Reading and counting both find their field
 * through Counter, so a type without a counter is ignored when counted.
 */
#pragma once

#include <cstdint>

#include "game/data/enums/ChestOpenPlace.h"
#include "game/data/enums/TimedChestType.h"

namespace sv {

// How many chests of each type were opened from one origin.
struct TimedChestStats {
    ChestOpenPlace OpenPlace = ChestOpenPlace::Regular;
    std::int32_t CommonClaimed = 0;
    std::int32_t RareClaimed = 0;
    std::int32_t EpicClaimed = 0;

    // The type's counter; 0 for any other type.
    std::int32_t GetIndex(TimedChestType type) const {
        // The cast lets this const method share Counter; the pointer is only read through here, so
        // the object stays unchanged.
        const std::int32_t* counter = const_cast<TimedChestStats*>(this)->Counter(type);
        return counter ? *counter : 0;
    }
    void IncreaseStats(TimedChestType type) {
        if (std::int32_t* counter = Counter(type)) {
            ++*counter;
        }
    }

    template <class V>
    void Visit(V& v) {
        v("OpenPlace", OpenPlace);
        v("CommonClaimed", CommonClaimed);
        v("RareClaimed", RareClaimed);
        v("EpicClaimed", EpicClaimed);
    }

private:
    // A further chest type needs a field, a case here and a line in Visit; until then it falls to
    // null.
    std::int32_t* Counter(TimedChestType type) {
        switch (type) {
            case TimedChestType::Common:
                return &CommonClaimed;
            case TimedChestType::Rare:
                return &RareClaimed;
            case TimedChestType::Epic:
                return &EpicClaimed;
            default:
                return nullptr;
        }
    }
};

}  // namespace sv
