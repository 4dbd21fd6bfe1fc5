/*
 * Holds the choice between plain icon and inventory icon in one place for the card kinds that have
 * both. Each reference may be empty, and its part is then skipped.
 */
#include "game/ui/items/ProductItemVisuals.h"

#include "game/meta/items/ProductItemExtensions.h"
#include "game/ui/items/InventoryIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {

void SetProductIcon(const Ref<Image>& icon, const ProductItem& item) {
    if (!icon) {
        return;
    }
    const SpriteAsset* asset = ProductItemExtensions::GetIconFromType(item);
    icon->SetSprite(asset != nullptr ? asset->sprite : nullptr);
}

void ShowProductItem(const Ref<Image>& icon, const Ref<InventoryIcon>& inventoryIcon, const Ref<Text>& amount,
                     const ProductItem& item) {
    // Both pictures are hidden first, so a card filled a second time with another kind of product
    // does not keep the old one.
    if (inventoryIcon) {
        inventoryIcon->SetActive(false);
    }
    if (icon) {
        icon->gameObject()->SetActive(false);
    }
    // Equipment on a card without an inventory icon shows no picture; it does not fall back to the
    // plain icon.
    if (item.Type == ProductType::Equipment && inventoryIcon) {
        inventoryIcon->SetVisuals(item);
        inventoryIcon->SetActive(true);
    } else if (item.Type != ProductType::Equipment && icon) {
        SetProductIcon(icon, item);
        icon->gameObject()->SetActive(true);
    }
    if (amount) {
        amount->SetText(ProductItemExtensions::GetNamedProductAmount(item));
    }
}

}  // namespace sv
