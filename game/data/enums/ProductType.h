#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// What kind of thing a product item grants (there is no value 10). The numbers are stored in saves
// and design data: never reorder.
SV_ENUM(ProductType, std::int32_t, None = 0, GoldenToken = 1, SilverToken = 2, Nuke = 3,
        AirSupport = 4, Plane = 5, Magnet = 6, Chest = 7, VideoCoupon = 8, SupplyDrop = 9,
        Storage = 11, SilverTokenCache = 12, Bucks = 13, RemoveAds = 14, Equipment = 15)

}  // namespace sv
