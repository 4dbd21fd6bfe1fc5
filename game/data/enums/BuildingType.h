#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Kind of building. The numbers are stored in saves and design data: never reorder.
SV_ENUM(BuildingType, std::int32_t, NONE, SOLIDER_STACK, TENT, TANK_HANGAR, DISPENSER, RANK_AREA,
        CHARGE_AREA, AMMO_BUILDING, TANK_STACK, HEAL_ZONE, NUKE_BUILDING, MEDIC_TENT, STORAGE_BOX,
        DROP_BOX, MORTAR_BUILDING, MOUNT_BUILDING, AIRPORT_BUILDING, EXCHANGE_BUILDING, TENT_2,
        TENT_3, TENT_4, STATUE_BUILDING, DROP_POD)

}  // namespace sv
