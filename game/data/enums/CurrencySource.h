#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// Why a wallet changed. The numbers are stored in saves and design data: never reorder.
SV_ENUM(CurrencySource, std::int32_t, NOT_SPECIFIED, GROUND, STORAGE_BOX, DEAD, UPGRADE_BUILDING,
        DROP_BOX, EXCHANGE_BUILDING, AMMO_PRODUCER, INITIAL_DISPENSER, MOUNT_PURCHASE, CHEAT,
        MAGNET, SECTION_TRANSFER_CLEANUP)

}  // namespace sv
