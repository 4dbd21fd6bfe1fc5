#pragma once

namespace sv {

// The equipment section "Screens/Lobby/EquipmentSection" (slots, bag list, figures, alerts,
// empty view with its offers) and the item detail window "Screens/Lobby/InventoryItemView".
void RegisterEquipmentTemplates();

}  // namespace sv
