/*
 * Draws one equipment product on an inventory icon, reading the rarity from the item's numeric
 * target and the equipment id from its string target.
 */
#include "game/ui/items/InventoryIcon.h"

#include "game/data/enums/EquipmentType.h"
#include "game/data/enums/ItemRarityType.h"
#include "game/meta/equipment/EquipmentExtensions.h"
#include "game/ui/lobby/EquipmentVisuals.h"
#include "platform/engine/GameObject.h"

namespace sv {

void InventoryIcon::SetVisuals(const ProductItem& item) {
    // An item without a numeric target is drawn as Common, and one without a string target goes on
    // with an empty id.
    const auto rarity = static_cast<ItemRarityType>(item.Target.value_or(static_cast<int>(ItemRarityType::Common)));
    const std::string id = item.StringTarget.value_or(std::string());
    const EquipmentType type = EquipmentExtensions::GetEquipmentTypeFromId(StringHash(id));
    // The same pictures as the bag's own cells.
    EquipmentVisuals::ShowRarityFrame(itemBg, rarity);
    EquipmentVisuals::ShowItemPicture(itemIcon, id, rarity);
    EquipmentVisuals::ShowSlotIcon(itemType, type);
}

void InventoryIcon::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace sv
