/*
 * Fills the pop-up's card through the shared visuals in one synchronous pass; SetIcon changes the
 * picture and leaves the label alone.
 */
#include "game/ui/items/ProductItemPurchaseSuccess.h"

#include "game/ui/items/ProductItemVisuals.h"

namespace sv {

Task<> ProductItemPurchaseSuccess::SetUp(const ProductItem& item) {
    ShowProductItem(icon, inventoryIcon, amount, item);
    return {};
}

void ProductItemPurchaseSuccess::SetIcon(const ProductItem& item) {
    SetProductIcon(icon, item);
}

}  // namespace sv
