#pragma once

#include "game/data/meta/ProductItem.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"

namespace sv {

// An equipment item drawn as the inventory draws it: its rarity's background, the item's own
// picture (golden when Legendary) and the badge of its slot.
class InventoryIcon : public Behaviour {
public:
    static constexpr const char* EQUIPMENT_PATH = "Textures/Equipment/";
    static constexpr const char* RARITY_PATH = "Textures/Rarity/";
    static constexpr const char* GOLD = "_gold";

    Ref<Image> itemBg;
    Ref<Image> itemIcon;
    Ref<Image> itemType;

    // A sprite that does not load leaves its image as it was, with an error naming it.
    void SetVisuals(const ProductItem& item);
    void SetActive(bool active);
};

}  // namespace sv
