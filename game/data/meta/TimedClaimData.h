#pragma once

#include <cstdint>
#include <utility>

#include "game/data/enums/TimedClaimType.h"
#include "game/data/meta/ProductItem.h"
#include "platform/collections/InsertionOrderedMap.h"

namespace sv {

// One timed claim: the start of its window (local wall-clock seconds, 0 = none) and the uses
// left in it.
using TimedClaimEntry = std::pair<std::int64_t, std::int32_t>;
// The timed claims per product, saved whole.
using TimedClaimProducts = InsertionOrderedMap<ProductItem, TimedClaimEntry, ProductItemHash>;
// The older table, keyed by claim type; read once and migrated.
using TimedClaimLegacy = InsertionOrderedMap<TimedClaimType, TimedClaimEntry>;

}  // namespace sv
