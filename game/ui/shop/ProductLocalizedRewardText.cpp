/*
 * Writes the product's translated wording for the given placement to the label, or does nothing
 * without one.
 */
#include "game/ui/shop/ProductLocalizedRewardText.h"

#include "game/meta/items/ProductItemExtensions.h"

namespace sv {

void ProductLocalizedRewardText::SetUp(const ProductItem& item, ProductItemPlacement placement) {
    if (text) {
        text->SetText(ProductItemExtensions::GetTranslatedProductString(item, placement));
    }
}

}  // namespace sv
