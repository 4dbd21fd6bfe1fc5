/*
 * Fills an offer card through the shared visuals, then sets the badge by amount alone: 1 hides it,
 * 2 shows it.
 */
#include "game/ui/items/ProductItemOffer.h"

#include "game/ui/items/ProductItemVisuals.h"

namespace sv {

Task<> ProductItemOffer::SetUp(const ProductItem& item) {
    ShowProductItem(icon, inventoryIcon, amount, item);
    if (amountHolder) {
        amountHolder->SetActive(item.Amount > 1);
    }
    return {};
}

void ProductItemOffer::SetIcon(const ProductItem& item) {
    SetProductIcon(icon, item);
}

}  // namespace sv
