#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The tutorial steps. The numbers are stored in saves and design data: never reorder.
SV_ENUM(TutorialType, std::int32_t, SHOW_FIRST_TENT, SHOW_RANK_AREA, SHOW_FLAG, USE_NUKE,
        USE_AIRPORT, AMMO_UPGRADE, STARTER_PACK)

}  // namespace sv
