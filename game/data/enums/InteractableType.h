#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// What the player's soldier walks into and acts on. The numbers are stored in saves and design
// data: never reorder.
SV_ENUM(InteractableType, std::int32_t, NONE, UPGRADE_AREA, CHARGE_AREA, STORAGE_AREA_DEPOSIT,
        DOG_TAG, DISPENSER, ENEMY_FLAG, AMMO_PRODUCE_AREA, HEAL_AREA, NUKE_TRIGGER_AREA,
        MEDIC_TENT_GET_SOLDIERS, STORAGE_AREA_WITHDRAW, DROP_BOX, PURCHASE_MOUNT,
        AIRPORT_ENTER_PLANE, EXCHANGE_AREA, DROP_POD_INTERACTABLE, MINI_GUN_MOUNT_INTERACTABLE,
        STARTER_PACK_PROMOTER, INTER_DROP_BOX)

}  // namespace sv
