/*
 * Fills the plain card in one synchronous pass and hands back a finished task, so an awaiting
 * caller goes straight on.
 */
#include "game/ui/items/ProductItemDefaultView.h"

#include <string>

#include "game/ui/items/ProductItemVisuals.h"

namespace sv {

Task<> ProductItemDefaultView::SetUp(const ProductItem& item) {
    SetProductIcon(icon, item);
    if (amount) {
        amount->SetText(item.Type == ProductType::RemoveAds ? std::string() : std::to_string(item.Amount));
    }
    return {};
}

}  // namespace sv
