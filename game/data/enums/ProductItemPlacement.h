#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Which text table an offer's item names come from. The numbers are stored in saves and design
// data: never reorder.
SV_ENUM(ProductItemPlacement, std::int32_t, None, MiniShopOffer, EquipmentSection)

}  // namespace sv
