#pragma once

#include "game/data/meta/ProductItem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace sv {

class InventoryIcon;

// What the card kinds share: the product's own icon on an image (none when it has no sprite).
void SetProductIcon(const Ref<Image>& icon, const ProductItem& item);

// Equipment shows as an inventory icon, everything else as its plain icon; the name with its
// amount goes on the label.
void ShowProductItem(const Ref<Image>& icon, const Ref<InventoryIcon>& inventoryIcon, const Ref<Text>& amount,
                     const ProductItem& item);

}  // namespace sv
